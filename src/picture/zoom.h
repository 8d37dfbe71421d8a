#pragma once

#include "picture/bitmap.h"

// Enlarging repeats pixels and reducing picks them; nothing here averages.
//
// The renderers by a whole factor draw the source rectangle `from` into the rectangle `to`, of which only the
// part inside the destination is written. They return false and draw nothing when one rectangle is not
// exactly `factor` times the other, or when a pixel to be shown lies outside the source. A 1-bit source needs
// an 8-bit destination and gives it the bytes 0 and 1.

namespace kv {

/// What a window shows. A layer that is hidden or missing is `{}`.
struct ShownLayers {
    BitmapDesc picture;
    /// Shown on 24-bit displays only: as a tint over the picture where it protects, or alone on white.
    BitmapDesc mask;
    Color maskColor;
    /// How much a fully protected pixel is tinted, in percent; taken as 20 to 100.
    int maskIntensity = 0;
};

/// With no layer to show the rectangle turns white.
bool renderEnlargedWithMask(const ShownLayers& layers, const Rect& from, const BitmapDesc& display,
                            const Rect& to, int factor);
/// Shows the lower left pixel of each block. The factor is at least 2.
bool renderReducedWithMask(const ShownLayers& layers, const Rect& from, const BitmapDesc& display,
                           const Rect& to, int factor);

/// Scales by any ratio between layers of 8 or 24 bits; colour becomes its gray value. False unless both
/// rectangles hold pixels and lie inside their layers.
bool scaleRect(const BitmapDesc& source, const Rect& from, const BitmapDesc& destination, const Rect& to);

}  // namespace kv
