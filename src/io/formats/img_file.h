#pragma once

#include <cstdio>
#include <string_view>

#include "io/formats/loaded_picture.h"
#include "io/formats/saved_picture.h"

namespace kv {

/// Whether a file that begins so is a GEM IMG file of one plane.
bool isImgFile(std::string_view head);

/// Gives a black/white picture. From a run that does not fit onward, the rows stay white.
LoadResult readImgFile(std::FILE* stream);

/// Writes black/white only.
SaveResult writeImgFile(std::FILE* stream, const BitmapDesc& image);

}  // namespace kv
