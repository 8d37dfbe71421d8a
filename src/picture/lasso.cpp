/*
 * Keeps a selection outline as a list of points and edits it in place. Points added one by one are
 * clamped to the picture, while circles and transforms are held only to the coordinate limit, so
 * an outline may hang over the edge. Filling closes an open path first, which leads it back to its
 * first point.
 */
#include "picture/lasso.h"

#include <cmath>

#include "picture/path.h"

namespace kv {
namespace {

// A lasso file records the path's capacity, its own header counted as one point, so these show in files.
constexpr int kGrowth = 10000;
constexpr int kFirstCapacity = kGrowth - 1;
constexpr int kRoomBehindCircle = 98;

/// A new lasso takes its memory with its first point, but counts as having room for `kFirstCapacity` points
/// from the start. Any other path, such as one from a file, has the room that it came with.
int roomOf(const PointList& path) {
    return path.capacity() == 0 ? kFirstCapacity : path.capacity();
}

/// Truncates toward zero.
Point limitedPoint(double x, double y) {
    // The clamp must come before the conversion: a double beyond the range of int has no defined
    // result there.
    constexpr double kLimit = kMaxPathCoordinate;
    return {int(std::clamp(x, -kLimit, kLimit)), int(std::clamp(y, -kLimit, kLimit))};
}

Point limitedSum(Point point, Point offset) {
    // Added as doubles, since two large ints could overflow before the limit applies.
    return limitedPoint(double(point.x) + offset.x, double(point.y) + offset.y);
}

}  // namespace

std::optional<Lasso> Lasso::clone() const {
    std::optional<PointList> path = path_.clone();
    if (!path) return std::nullopt;
    Lasso copy;
    copy.setPath(std::move(*path));
    return copy;
}

bool Lasso::isRectangle() const {
    if (path_.size() != 5 || std::ranges::count(path_, kSeparator) != 0) return false;
    const Point corner = path_[0];
    const Point opposite = path_[2];
    // The order of the corners counts: (0,0), (0,5), (9,5), (9,0), (0,0) passes, but the same
    // corners taken through (9,0) first do not.
    return path_[1] == Point{corner.x, opposite.y} && path_[3] == Point{opposite.x, corner.y} &&
           path_[4] == corner;
}

std::optional<PointList> Lasso::relativePath() const {
    if (path_.size() < 2) return std::nullopt;
    std::optional<PointList> relative = path_.clone();
    if (relative)
        relative->transform([corner = boundingBox().corner()](Point point) { return point - corner; });
    return relative;
}

bool Lasso::addPoint(Point point, Size picture) {
    if (!path_.empty() && point == path_.back()) return true;
    const int room = roomOf(path_);
    // A new path that holds 9999 points asks for 19999, so memory grows in large steps.
    if (!path_.reserve(path_.size() < room ? room : room + kGrowth)) return false;
    // For a picture of width 0 the inner bound is −1, and the outer max still yields 0.
    return path_.append({std::max(0, std::min(point.x, picture.width - 1)),
                         std::max(0, std::min(point.y, picture.height - 1))});
}

void Lasso::setRectangle(Point corner, Point opposite, Size picture) {
    path_.clear();
    // `addPoint` drops equal neighbours, so a rectangle whose corners share a column ends up with
    // three points.
    for (const Point point : {corner, {corner.x, opposite.y}, opposite, {opposite.x, corner.y}, corner}) {
        if (!addPoint(point, picture)) return;
    }
}

void Lasso::setCircle(int radius, Point centre) {
    radius = std::clamp(radius, 0, kMaxPathCoordinate);
    const int count = 4 * radius + 1;
    if (!path_.reserve(std::max(roomOf(path_), count + kRoomBehindCircle)) || !path_.resize(count)) return;
    // Each pass writes one point in each quarter. Radius 2 gives 9 points: x = 1 has y = 1 and
    // fills entries 1, 3, 5 and 7. Where quarters meet, both write the same point, and entry 8
    // equals entry 0, so the path is already closed.
    for (int x = radius; x >= 0; --x) {
        const int y = int(std::sqrt(double(radius) * radius - double(x) * x));
        path_[radius - x] = limitedSum(centre, {x, y});
        path_[radius + x] = limitedSum(centre, {-x, y});
        path_[3 * radius - x] = limitedSum(centre, {-x, -y});
        path_[3 * radius + x] = limitedSum(centre, {x, -y});
    }
}

bool Lasso::close(Size picture) {
    const bool finishes = !closed_ && path_.size() >= 2;
    // The first point is passed by value, so it survives a reallocation of the path.
    if (finishes) addPoint(path_.front(), picture);
    closed_ = true;
    return finishes;
}

void Lasso::move(Point by) {
    path_.transform([by](Point point) { return limitedSum(point, by); });
}

void Lasso::scale(double xFactor, double yFactor) {
    // Each call starts from whole pixels, so losses add up: halving and then doubling takes 5 to 2
    // to 4.
    path_.transform([=](Point point) { return limitedPoint(point.x * xFactor, point.y * yFactor); });
}

void Lasso::rotate(int degrees, Size picture) {
    const Point centre{picture.width / 2, picture.height / 2};
    path_.transform([=](Point point) {
        const Point turned = rotatePoint(point, toRadians(degrees), centre);
        return limitedPoint(turned.x, turned.y);
    });
}

void Lasso::mirror(Mirror direction, Size picture) {
    path_.transform([=](Point point) {
        // In a picture 100 wide, column 30 goes to 70, and a second mirroring brings it back.
        return direction == Mirror::Horizontal ? limitedSum({-point.x, point.y}, {picture.width, 0})
                                               : limitedSum({point.x, -point.y}, {0, picture.height});
    });
}

void Lasso::drawOutline(const BitmapDesc& bitmap, Color color, const BitmapDesc& mask, int intensity) const {
    drawPathWeighted(path_, bitmap, color, mask, intensity);
}

bool Lasso::fillPolygon(const BitmapDesc& bitmap, Color color, const BitmapDesc& mask, int intensity) {
    close(bitmap.size());
    return fillPathWeighted(path_, bitmap, color, mask, intensity);
}

}  // namespace kv
