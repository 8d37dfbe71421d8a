/*
 * Keeps points in a block whose length is the capacity, while a separate count tells how many are
 * in use. All growth goes through reserve(), and the count changes only after that has succeeded,
 * so a failure leaves the list as it was.
 */
#include "picture/point_list.h"

namespace kv {
namespace {

constexpr int kLeastGrowth = 1024;

}  // namespace

PointList::PointList(PointList&& other) noexcept
    : points_(std::move(other.points_)), size_(std::exchange(other.size_, 0)) {}

PointList& PointList::operator=(PointList&& other) noexcept {
    points_ = std::move(other.points_);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

std::optional<PointList> PointList::clone() const {
    PointList copy;
    if (!copy.reserve(capacity())) return std::nullopt;
    std::copy(begin(), end(), copy.begin());
    copy.size_ = size_;
    return copy;
}

bool PointList::reserve(int count) {
    return count <= capacity() || points_.resize(count);
}

bool PointList::resize(int count) {
    if (!reserve(count)) return false;
    size_ = count;
    return true;
}

bool PointList::append(Point point) {
    if (size_ == capacity()) {
        // Doubles the capacity but adds at least 1024: 0 grows to 1024, 3000 to 6000. Growth is 0
        // once the size is the largest int.
        const int growth = std::min(std::max(size_, kLeastGrowth), std::numeric_limits<int>::max() - size_);
        if (growth == 0 || !reserve(size_ + growth)) return false;
    }
    points_[size_++] = point;
    return true;
}

Rect pathBounds(const PointList& path) {
    Rect bounds;
    for (const Point point : path) {
        if (point != kSeparator) bounds = bounds.united(Rect::at(point, {1, 1}));
    }
    return bounds;
}

}  // namespace kv
