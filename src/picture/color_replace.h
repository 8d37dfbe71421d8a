#pragma once

#include "picture/bitmap.h"

namespace kv {

struct ColorReplacement {
    Color search;
    Color replacement;
    /// In 256ths of the colour circle, or of the range of grays, to either side.
    int tolerance = 0;
    /// Colour pixels keep their brightness.
    bool keepIntensity = false;
    /// Treats 24-bit pixels as grays: for the preview of a gray layer.
    bool grayRule = false;
};

/// In a 24-bit layer, pixels near the search colour's hue take the replacement's hue, and their saturation
/// and brightness move by the difference between the two colours. In an 8-bit layer, bytes near the search
/// colour's brightness move by that difference. A mask weights the change.
void colorReplaceBitmap(const BitmapDesc& layer, const ColorReplacement& change, const BitmapDesc& mask = {});

}  // namespace kv
