#pragma once

#include "picture/bitmap.h"

namespace kv {

/// The one way from degrees to radians, so that a picture, its mask and its lasso turn alike.
constexpr double toRadians(int degrees) {
    return degrees * 0.005555555555555555 * 3.141592654;
}

/// Rows are bottom-up, so a positive angle turns counter-clockwise on the screen. The turned offset from the
/// centre is truncated toward zero.
Point rotatePoint(Point point, double radians, Point centre);

/// The smallest rectangle around the four turned corners.
Rect rotatedBounds(const Rect& rect, double radians, Point centre);

/// A turned copy: exact for quarter turns, otherwise by nearest pixel on a canvas of the turned bounds. The
/// uncovered corners get the background; with 1 or 8 bits its red channel is the value (see `colorInKind`).
[[nodiscard]] Bitmap rotateBitmap(const BitmapDesc& source, int degrees, Color background);

enum class Mirror {
    Horizontal,  ///< left and right change places
    Vertical,
};

/// Flips an 8- or 24-bit bitmap in place; any other stays as it is.
void mirrorBitmap(const BitmapDesc& bitmap, Mirror direction);

}  // namespace kv
