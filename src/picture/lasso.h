#pragma once

#include <optional>

#include "picture/bitmap.h"
#include "picture/point_list.h"
#include "picture/rotate.h"

namespace kv {

/// A selection outline in picture pixels. No change takes a point beyond `kMaxPathCoordinate`, and a point
/// for which there is no memory is left out. `picture` is always the size of the picture that the lasso lies
/// on.
class Lasso {
public:
    /// A copy is closed, whatever the original is.
    [[nodiscard]] std::optional<Lasso> clone() const;

    const PointList& path() const { return path_; }
    void setPath(PointList path) { path_ = std::move(path); }

    /// A new lasso is closed and empty.
    bool isClosed() const { return closed_; }
    /// Only a valid lasso is filled, cropped to, stamped or painted along.
    bool isValid() const { return closed_ && path_.size() >= 2; }
    /// True for the five points of a `setRectangle`.
    bool isRectangle() const;
    /// Contains every point, so `right` and `top` lie one beyond the last of them. Empty without a point.
    Rect boundingBox() const { return pathBounds(path_); }
    /// The path as seen from the lower left corner of the bounding box. Nothing for fewer than two points.
    [[nodiscard]] std::optional<PointList> relativePath() const;

    /// Ignores a repeat of the last point, and pulls a point that is outside onto the picture. False when
    /// memory ran out.
    bool addPoint(Point point, Size picture);
    void removeLastPoint() { path_.truncate(path_.size() - 1); }
    /// Both corners are on the outline.
    void setRectangle(Point corner, Point opposite, Size picture);
    /// Unlike a rectangle, a circle may reach beyond the picture.
    void setCircle(int radius, Point centre);
    /// Leaves the lasso open or closed.
    void clear() { path_.clear(); }

    void open() { closed_ = false; }
    /// True when this finished an outline: the lasso was open and had two points or more, and now leads back
    /// to the first.
    bool close(Size picture);

    void move(Point by);
    void scale(double xFactor, double yFactor);
    /// About the centre of the picture.
    void rotate(int degrees, Size picture);
    /// Column x becomes width − x, one beyond where its pixels go; likewise for rows.
    void mirror(Mirror direction, Size picture);

    /// The mask protects the bitmap; the intensity is in percent.
    void drawOutline(const BitmapDesc& bitmap, Color color, const BitmapDesc& mask, int intensity) const;
    /// Closes the lasso first. False, with nothing painted, when memory runs out.
    [[nodiscard]] bool fillPolygon(const BitmapDesc& bitmap, Color color, const BitmapDesc& mask,
                                   int intensity);

private:
    PointList path_;
    bool closed_ = true;
};

}  // namespace kv
