#pragma once

#include <optional>

#include "picture/bitmap.h"

// Copying and filling between layers of 8 or 24 bits. Every operation clips to its layers, ignores an
// optional layer of the wrong size or depth, and returns false when it touched no pixel.

namespace kv {

/// The bits of `Weighting::keepHsv`: what a change leaves to a 24-bit destination.
constexpr int kKeepHue = 1;
constexpr int kKeepSaturation = 2;
constexpr int kKeepValue = 4;

/// How strongly a change reaches the destination.
struct Weighting {
    /// Protects the destination, whose size it has.
    BitmapDesc mask;
    /// What the current stroke has given each pixel of the destination so far; see `strokeWeight`. It counts
    /// only beside a mask or a shape.
    BitmapDesc coverage;
    /// In percent. Without a coverage map 0 means full strength, with one the least.
    int intensity = 0;
    int keepHsv = 0;
};

/// The footprint of a fill.
struct Shape {
    /// 8 bits; 255 is full strength.
    BitmapDesc layer;
    /// The layer's pixel under the lower left corner of the filled rectangle.
    Point origin;
};

/// Copies the rectangle `from` so that its lower left corner lands on `to`. With neither `sourceMask` nor a
/// destination mask the intensity plays no part. Colour becomes gray as the average of its channels, and only
/// a colour source heeds `keepHsv`. The two layers must not overlap.
bool blitMasked(const BitmapDesc& source, const BitmapDesc& sourceMask, const Rect& from,
                const BitmapDesc& destination, Point to, const Weighting& weighting = {});

/// Paints the colour, or its gray value, into the area. If any channel is kept, a colour that is nearly gray
/// brings its saturation and leaves the hue.
bool fillMasked(Color color, const Shape& shape, const BitmapDesc& destination, const Rect& area,
                const Weighting& weighting = {});

struct FillOptions {
    /// Limits a fill through a shape to `intensity` percent over a stroke.
    BitmapDesc coverage;
    int intensity = 0;
};

/// A fill that knows no destination mask and blends in floating point.
bool fillColorWeighted(Color color, const Shape& shape, const BitmapDesc& destination, const Rect& area,
                       const FillOptions& options);

inline bool fillColor(Color color, const Shape& shape, const BitmapDesc& destination, const Rect& area) {
    return fillColorWeighted(color, shape, destination, area, {});
}

/// An 8-bit value comes as a gray. Nothing outside the bitmap, and for black/white.
std::optional<Color> readPixel(const BitmapDesc& bitmap, Point point);

}  // namespace kv
