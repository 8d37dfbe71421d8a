#pragma once

#include <optional>

#include "picture/bitmap.h"

namespace kv {

enum class Antialias { Off, On };

/// Makes a shape of a text that was drawn with 255 on an 8-bit layer of 0: the rectangle around the ink, and
/// for `Antialias::On` that at half its size. Without ink the shape is no bitmap. Nothing when memory runs
/// out.
std::optional<Bitmap> shapeOfText(const BitmapDesc& drawn, Antialias antialias);

}  // namespace kv
