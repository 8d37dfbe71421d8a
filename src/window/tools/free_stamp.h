#pragma once

#include "picture/picture_content.h"
#include "window/tools/dab.h"

namespace kv {

/// A stamp of any outline. It is empty at first, and after memory ran out while it was being made.
///
/// Stamping takes its intensity from the settings, saves undo into the window's current action, marks the
/// layer as modified and repaints it; see `applyDab`.
class FreeStamp {
public:
    /// Cuts the stamp out of one layer, along the lasso; a missing mask is white. A lasso that is far larger
    /// than its picture counts only where it lies on it.
    void createFromLasso(const PictureContent& content, Layer layer);
    /// A rectangular stamp that takes these pixels, of 8-bit gray or 24 bits, for its own.
    void createFromBitmap(Bitmap image);

    /// Takes new pixels, and keeps the shape.
    void fillFrom(const PictureWindow& window, Point point) { takePixels(window, point, stamp_.image); }
    void stampAt(PictureWindow& window, Point point) const { applyDab(window, dab(), point); }
    /// The first stamp that misses the picture ends the line.
    void stampLine(PictureWindow& window, Point from, Point to) const;

    Size size() const { return stamp_.shape.size(); }
    const PointList& outline() const { return stamp_.outline; }

private:
    Dab dab() const;

    Stamp stamp_;
};

}  // namespace kv
