#pragma once

#include "picture/bitmap.h"

namespace kv {

/// The numbers are stored in the configuration.
enum class BrushForm { Square = 0, Circle = 1 };

struct BrushParams {
    BrushForm form = BrushForm::Circle;
    /// The diameter in pixels.
    int size = 1;
    /// The strength at the centre, in percent.
    int opacity = 100;
    /// How much of that strength is lost on the way to the rim, in percent.
    int gradient = 0;

    friend bool operator==(const BrushParams&, const BrushParams&) = default;
};

/// Draws the brush around the centre of a square bitmap; any other is left alone. With 8 bits that gives its
/// shape, 255 being full strength; with 24 a preview, in which the brush is dark on blue.
void renderShape(const BitmapDesc& target, const BrushParams& brush);

}  // namespace kv
