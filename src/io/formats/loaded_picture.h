#pragma once

#include "picture/bitmap.h"
#include "picture/palette.h"

namespace kv {

/// What a reader makes of a picture file.
struct LoadedPicture {
    Bitmap image;
    PicKind kind = PicKind::None;
    /// For 8-bit colour only.
    Palette palette;
    /// A PNG file's alpha channel, when it was asked for.
    Bitmap alpha;
};

}  // namespace kv
