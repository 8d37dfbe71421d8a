#include "picture/rotate.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "picture/bit_row.h"
#include "picture/convert.h"
#include "picture/row_kernels.h"

namespace kv {
namespace {

/// Turns offsets from a centre.
class Turn {
public:
    explicit Turn(double radians) : cos_(std::cos(radians)), sin_(std::sin(radians)) {}

    double x(double dx, double dy) const { return cos_ * dx - sin_ * dy; }
    double y(double dx, double dy) const { return sin_ * dx + cos_ * dy; }

private:
    double cos_;
    double sin_;
};

int saturated(double coordinate) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<double>(coordinate, Limits::min(), Limits::max()));
}

/// A target row crosses many source rows. Tile by tile, those stay in the cache until they are used up.
template <typename Body>
void forEachTile(const BitmapDesc& bitmap, Body body) {
    constexpr int kSide = 64;
    for (int y = 0; y < bitmap.height; y += kSide) {
        for (int x = 0; x < bitmap.width; x += kSide)
            body(Rect::at({x, y}, {std::min(kSide, bitmap.width - x), std::min(kSide, bitmap.height - y)}));
    }
}

template <int Channels, typename SourceOf>
void mapTile(BitmapDesc source, BitmapDesc target, Rect tile, Color background, SourceOf sourceOf) {
    const void* uncovered = Channels == 3 ? &background.blue : &background.red;
    for (int y = tile.bottom; y < tile.top; ++y) {
        std::uint8_t* to = target.pixel(tile.left, y);
        for (int x = tile.left; x < tile.right; ++x, to += Channels) {
            const Point from = sourceOf(x, y);
            const bool covered = source.bounds().contains(from);
            std::memcpy(to, covered ? source.row(from.y) + std::int64_t{from.x} * Channels : uncovered,
                        Channels);
        }
    }
}

template <typename SourceOf>
void mapBitTile(BitmapDesc source, BitmapDesc target, Rect tile, Color background, SourceOf sourceOf) {
    for (int y = tile.bottom; y < tile.top; ++y) {
        packBits(target.row(y) + tile.left / 8, tile.width(), [&](int x) {
            const Point from = sourceOf(tile.left + x, y);
            return source.bounds().contains(from) ? bitAt(source.row(from.y), from.x)
                                                  : background.red < kMidGray;
        });
    }
}

/// A new bitmap whose pixel (x, y) is the source's at `sourceOf(x, y)`, or the background.
template <typename SourceOf>
Bitmap mapped(const BitmapDesc& source, Size size, Color background, SourceOf sourceOf) {
    Bitmap target = Bitmap::create(size.width, size.height, source.bitsPerPixel, Init::Undefined);
    forEachTile(target, [&](const Rect& tile) {
        switch (source.bitsPerPixel) {
            case 1: return mapBitTile(source, target, tile, background, sourceOf);
            case 8: return mapTile<1>(source, target, tile, background, sourceOf);
            case 24: return mapTile<3>(source, target, tile, background, sourceOf);
        }
    });
    return target;
}

Bitmap rotateFreely(const BitmapDesc& source, double radians, Color background) {
    const Point centre{source.width / 2, source.height / 2};
    const Rect box = rotatedBounds(source.bounds(), radians, centre);
    // Truncation can shrink the box of a single pixel to nothing.
    const Size size{std::max(box.width(), 1), std::max(box.height(), 1)};
    const Point corner = box.corner() - centre;
    return mapped(source, size, background, [centre, corner, back = Turn(-radians)](int x, int y) {
        const Point offset = corner + Point{x, y};
        return centre + Point{int(back.x(offset.x, offset.y)), int(back.y(offset.x, offset.y))};
    });
}

}  // namespace

Point rotatePoint(Point point, double radians, Point centre) {
    const Turn turn(radians);
    const double dx = double(point.x) - centre.x;
    const double dy = double(point.y) - centre.y;
    return {saturated(centre.x + std::trunc(turn.x(dx, dy))),
            saturated(centre.y + std::trunc(turn.y(dx, dy)))};
}

Rect rotatedBounds(const Rect& rect, double radians, Point centre) {
    const auto turned = [&](int x, int y) { return rotatePoint({x, y}, radians, centre); };
    const Point a = turned(rect.left, rect.bottom);
    const Point b = turned(rect.right, rect.bottom);
    const Point c = turned(rect.right, rect.top);
    const Point d = turned(rect.left, rect.top);
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

Bitmap rotateBitmap(const BitmapDesc& source, int degrees, Color background) {
    if (!source) return {};
    const Size upended{source.height, source.width};
    const Point last{source.width - 1, source.height - 1};
    switch (degrees % 360) {
        case 0: return Bitmap::copyOf(source);
        case 90:
        case -270:
            return mapped(source, upended, background, [last](int x, int y) { return Point{y, last.y - x}; });
        case 270:
        case -90:
            return mapped(source, upended, background, [last](int x, int y) { return Point{last.x - y, x}; });
        case 180:
        case -180:
            return mapped(source, source.size(), background, [last](int x, int y) {
                return last - Point{x, y};
            });
        default: return rotateFreely(source, toRadians(degrees % 360), background);
    }
}

void mirrorBitmap(const BitmapDesc& bitmap, Mirror direction) {
    if (!bitmap.hasBytePixels()) return;
    if (direction == Mirror::Horizontal) {
        for (int y = 0; y < bitmap.height; ++y) mirrorRow(bitmap.row(y), bitmap.width, bitmap.channels());
        return;
    }
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(bitmap.row(y), bitmap.pixel(bitmap.width, y), bitmap.row(bitmap.height - 1 - y));
}

}  // namespace kv
