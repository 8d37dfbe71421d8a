#pragma once

#include <cstdio>
#include <string_view>

#include "io/formats/loaded_picture.h"
#include "io/formats/saved_picture.h"

namespace kv {

/// Whether a file that begins so is a bitmap, or a bitmap array that starts with one.
bool isBmpFile(std::string_view head);

/// Reads 1, 8 or 24 bits per pixel, plain or run-length coded. A colour table of grays alone makes a gray
/// picture. Pixels that the file does not supply count as 0.
LoadResult readBmpFile(std::FILE* stream);

/// Writes any kind, uncompressed.
SaveResult writeBmpFile(std::FILE* stream, const SavedPicture& picture, const BmpOptions& options);

}  // namespace kv
