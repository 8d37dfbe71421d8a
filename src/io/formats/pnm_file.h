#pragma once

#include <cstdio>
#include <string_view>

#include "io/formats/loaded_picture.h"

namespace kv {

/// Whether a file that begins so has the scan program's comment, and a line of text after it.
bool isPnmScanFile(std::string_view head);

/// Reads a line-art, gray or colour scan of up to 16 bits as 24-bit colour. Missing pixels are black.
LoadResult readPnmFile(std::FILE* stream);

}  // namespace kv
