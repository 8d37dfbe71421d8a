#pragma once

#include "picture/bitmap.h"

namespace kv {

/// Both run from −100 to 100; 0 changes nothing.
struct BrightnessContrast {
    int brightness = 0;
    int contrast = 0;
};

/// Adds the brightness to every byte of an 8- or 24-bit layer, then stretches it away from the middle of the
/// range by the contrast. A mask weights both steps.
void brightnessContrastBitmap(const BitmapDesc& layer, BrightnessContrast change,
                              const BitmapDesc& mask = {});

}  // namespace kv
