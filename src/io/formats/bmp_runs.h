#pragma once

#include "io/formats/reading.h"
#include "picture/bitmap.h"

namespace kv {

/// Decodes the run-length codes of a BMP file into an 8- or 24-bit image. It stops at the end code, at the
/// end of the data or before a code that would leave the image; pixels that no code reaches stay as they are.
void decodeBmpRuns(ByteReader codes, const BitmapDesc& image);

}  // namespace kv
