#pragma once

#include <cstdio>
#include <string_view>

#include "io/formats/loaded_picture.h"
#include "io/formats/saved_picture.h"

namespace kv {

bool isPngFile(std::string_view head);

/// Samples of 16 bits are cut to 8. Unless the stored kind is wanted, a palette picture comes as 24-bit
/// colour; any further conversion is the caller's.
LoadResult readPngFile(std::FILE* stream, const LoadOptions& options);

/// Writes any kind.
SaveResult writePngFile(std::FILE* stream, const SavedPicture& picture, const PngOptions& options);

}  // namespace kv
