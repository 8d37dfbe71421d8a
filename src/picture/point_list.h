#pragma once

#include <limits>
#include <optional>

#include "mem/block.h"
#include "platform/geometry.h"

namespace kv {

/// Ends a sub-path; the next point starts another.
constexpr Point kSeparator{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

/// No point of a lasso lies farther from the origin along either axis. Paths are drawn safely up to twice as
/// far.
constexpr int kMaxPathCoordinate = 1'000'000;

/// A growing sequence of points and separators. When it cannot grow it stays as it was.
class PointList {
public:
    PointList() = default;
    PointList(PointList&& other) noexcept;
    PointList& operator=(PointList&& other) noexcept;

    /// A copy with the same capacity.
    [[nodiscard]] std::optional<PointList> clone() const;

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int capacity() const { return int(points_.size()); }

    Point& operator[](int index) { return points_[index]; }
    Point operator[](int index) const { return points_[index]; }
    Point front() const { return points_[0]; }
    Point back() const { return points_[size_ - 1]; }
    Point* begin() { return points_.data(); }
    Point* end() { return begin() + size_; }
    const Point* begin() const { return points_.data(); }
    const Point* end() const { return begin() + size_; }

    /// Grows to exactly this capacity, unless there is more already.
    [[nodiscard]] bool reserve(int count);
    /// Points that are added this way hold no particular value.
    [[nodiscard]] bool resize(int count);
    [[nodiscard]] bool append(Point point);
    /// Keeps at most the first `count` points, and the capacity.
    void truncate(int count) { size_ = std::clamp(count, 0, size_); }
    void clear() { size_ = 0; }

    /// Calls `body(from, to)` for each two neighbours that no separator parts.
    template <typename Body>
    void forEachSegment(Body&& body) const {
        for (int i = 1; i < size_; ++i) {
            if (points_[i - 1] != kSeparator && points_[i] != kSeparator) body(points_[i - 1], points_[i]);
        }
    }

    /// Replaces every point that is no separator by `change(point)`.
    template <typename Change>
    void transform(Change&& change) {
        for (Point& point : *this) {
            if (point != kSeparator) point = change(point);
        }
    }

private:
    Block<Point> points_;
    int size_ = 0;
};

/// The smallest rectangle that contains every point, so `right` and `top` lie one beyond the last of them.
/// Empty without a point.
Rect pathBounds(const PointList& path);

}  // namespace kv
