#pragma once

#include <cstdio>
#include <string_view>

#include "io/formats/loaded_picture.h"
#include "io/formats/saved_picture.h"

namespace kv {

bool isJpegFile(std::string_view head);

/// Gives a gray picture of a gray file, and 24-bit colour of any other, CMYK included.
LoadResult loadJpeg(std::FILE* stream);

/// Writes any kind but black/white.
SaveResult saveJpeg(std::FILE* stream, const SavedPicture& picture, const JpegOptions& options);

}  // namespace kv
