#include "picture/outline.h"

#include <array>

namespace kv {
namespace {

/// Clockwise from the upper left.
constexpr std::array<Point, 8> kNeighbours{
    {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
constexpr int kDirections = int(kNeighbours.size());

constexpr int kBrightestUnset = 126;

bool isPixelSet(const BitmapDesc& bitmap, Point point) {
    if (!bitmap.bounds().contains(point)) return false;
    const std::uint8_t* pixel = bitmap.pixel(point.x, point.y);
    return bitmap.channels() == 1 ? *pixel != 0 : std::min({pixel[0], pixel[1], pixel[2]}) > kBrightestUnset;
}

/// The direction of the first set neighbour, clockwise from `first`.
std::optional<int> findNeighbour(const BitmapDesc& bitmap, Point point, int first) {
    for (int turn = 0; turn < kDirections; ++turn) {
        const int direction = (first + turn) % kDirections;
        if (isPixelSet(bitmap, point + kNeighbours[direction])) return direction;
    }
    return std::nullopt;
}

/// One bit for each pixel: whether an outline has passed through it.
class Trail {
public:
    explicit Trail(Size size) : bits_(Bitmap::create(size.width, size.height, 1)) {}

    explicit operator bool() const { return bool(bits_); }
    bool contains(Point point) const { return (byteOf(point) & bitOf(point)) != 0; }
    void add(Point point) { byteOf(point) |= bitOf(point); }

private:
    std::uint8_t& byteOf(Point point) const { return bits_.row(point.y)[point.x / 8]; }
    static int bitOf(Point point) { return 1 << point.x % 8; }

    Bitmap bits_;
};

/// Walks along the edge of a region with the outside to its left. The pixel left of `start` is outside, so
/// the start lies on that edge, which is a closed loop: the walk comes back to it.
bool traceBoundary(const BitmapDesc& bitmap, Point start, Trail& trail, PointList& outlines) {
    if (!outlines.append(start)) return false;
    Point point = start;
    std::optional<int> heading;
    do {
        trail.add(point);
        const int quarterTurnLeft = heading ? *heading + kDirections - 2 : 0;
        const std::optional<int> direction = findNeighbour(bitmap, point, quarterTurnLeft);
        if (!direction) break;
        point = point + kNeighbours[*direction];
        // Of a straight run only the ends are kept.
        if (direction == heading) outlines.truncate(outlines.size() - 1);
        if (!outlines.append(point)) return false;
        heading = direction;
    } while (point != start);
    return outlines.append(kSeparator);
}

}  // namespace

std::optional<PointList> traceOutlines(const BitmapDesc& bitmap) {
    if (!bitmap.hasBytePixels()) return std::nullopt;
    Trail trail(bitmap.size());
    if (!trail) return std::nullopt;

    PointList outlines;
    for (int y = 0; y < bitmap.height; ++y) {
        bool inRun = false;
        for (int x = 0; x < bitmap.width; ++x) {
            const Point point{x, y};
            const bool set = isPixelSet(bitmap, point);
            const bool startsOutline = set && !inRun && !trail.contains(point);
            if (startsOutline && !traceBoundary(bitmap, point, trail, outlines)) return std::nullopt;
            inRun = set;
        }
    }
    return outlines;
}

}  // namespace kv
