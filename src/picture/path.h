#pragma once

#include <functional>

#include "picture/bitmap.h"
#include "picture/point_list.h"

// Lines and polygons on layers of 8 or 24 bits; what lies outside the layer costs next to nothing. The mask
// protects the layer and is ignored unless it fits. The intensity is in percent, and 0 means full strength.

namespace kv {

/// Visits the pixels of a line in order, both ends included, until `visit` returns false. They are the same
/// pixels in either direction.
void walkLine(Point from, Point to, const std::function<bool(Point)>& visit);

/// Draws each segment whole, so a point that two of them share is blended twice.
void drawPathWeighted(const PointList& path, const BitmapDesc& bitmap, Color color, const BitmapDesc& mask,
                      int intensity);

/// Fills by the even-odd rule. A sub-path is closed only by its own last point, and its bottom row stays
/// unfilled. False, with nothing painted, when memory runs out.
[[nodiscard]] bool fillPathWeighted(const PointList& path, const BitmapDesc& bitmap, Color color,
                                    const BitmapDesc& mask, int intensity);

inline void drawPath(const PointList& path, const BitmapDesc& bitmap, Color color) {
    drawPathWeighted(path, bitmap, color, {}, 0);
}

[[nodiscard]] inline bool fillPath(const PointList& path, const BitmapDesc& bitmap, Color color) {
    return fillPathWeighted(path, bitmap, color, {}, 0);
}

}  // namespace kv
