/*
 * Rotates points, rectangles and bitmaps, and mirrors bitmaps in place. A bitmap is rotated
 * backwards: the new one is walked tile by tile, and a function sourceOf tells which source pixel
 * each target pixel takes, so that no holes appear. Quarter turns use exact integer functions;
 * other angles turn the offset from the centre back and truncate it. Where the source pixel lies
 * outside, the background is used.
 */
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

    // A positive angle turns counter-clockwise where y grows upwards. The negative angle undoes
    // the turn, which rotateFreely relies on.
    double x(double dx, double dy) const { return cos_ * dx - sin_ * dy; }
    double y(double dx, double dy) const { return sin_ * dx + cos_ * dy; }

private:
    double cos_;
    double sin_;
};

int saturated(double coordinate) {
    using Limits = std::numeric_limits<int>;
    // Converting a double beyond the range of int is undefined, so the clamp must come before the
    // conversion.
    return int(std::clamp<double>(coordinate, Limits::min(), Limits::max()));
}

/// The smallest rectangle, right and top included, around the images of the four corners.
template <typename Map>
Rect cornerBounds(const Rect& rect, Map map) {
    const Point a = map(rect.left, rect.bottom);
    const Point b = map(rect.right, rect.bottom);
    const Point c = map(rect.right, rect.top);
    const Point d = map(rect.left, rect.top);
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

/// A target row crosses many source rows. Tile by tile, those stay in the cache until they are used up.
template <typename Body>
void forEachTile(const BitmapDesc& bitmap, Body body) {
    constexpr Size kTile{32, 128};
    static_assert(kTile.width % 8 == 0, "a tile of a 1-bit bitmap starts at a byte");
    for (int y = 0; y < bitmap.height; y += kTile.height) {
        for (int x = 0; x < bitmap.width; x += kTile.width)
            body(Rect::at({x, y}, {std::min(kTile.width, bitmap.width - x),
                                   std::min(kTile.height, bitmap.height - y)}));
    }
}

/// The rectangle that holds the source of every pixel of the tile; a turn has its extremes at the corners.
template <typename SourceOf>
Rect sourceArea(const Rect& tile, SourceOf sourceOf) {
    // A tile's right and top lie one beyond its last pixels. Those last pixels are mapped, and the
    // result is widened by one again, so that a tile of columns 0 to 31 does not claim the source
    // of column 32.
    const Rect corners = cornerBounds({tile.left, tile.bottom, tile.right - 1, tile.top - 1}, sourceOf);
    return {corners.left, corners.bottom, corners.right + 1, corners.top + 1};
}

/// Always inlined, because a call that has no visible effect would be dropped.
[[gnu::always_inline]] inline void prefetch(const BitmapDesc& bitmap, const Rect& area) {
    constexpr int kSecondLevel = 2;
    // The area may reach beyond the bitmap, as near its edges or when the next tile lies past the
    // end of the target.
    const Rect inside = area.intersected(bitmap.bounds());
    for (int y = inside.bottom; y < inside.top; ++y) {
        const std::uint8_t* first = bitmap.pixel(inside.left, y);
        for (int i = 0; i < inside.width() * bitmap.channels(); i += kCacheLine)
            __builtin_prefetch(first + i, 0, kSecondLevel);
    }
}

/// Copies to each pixel of the tile the bytes at `pixelFor(x, y)`.
template <int Channels, typename PixelFor>
void copyPixels(BitmapDesc target, Rect tile, PixelFor pixelFor) {
    for (int y = tile.bottom; y < tile.top; ++y) {
        std::uint8_t* to = target.pixel(tile.left, y);
        for (int x = tile.left; x < tile.right; ++x, to += Channels)
            std::memcpy(to, pixelFor(x, y), Channels);
    }
}

template <int Channels, typename SourceOf>
void mapTile(BitmapDesc source, BitmapDesc target, Rect tile, Color background, SourceOf sourceOf) {
    // The processor does not foresee reads that jump from row to row: ask for the next tile's in good time.
    prefetch(source, sourceArea(tile.moved({tile.width(), 0}), sourceOf));

    const Rect wanted = sourceArea(tile, sourceOf);
    const Rect present = wanted.intersected(source.bounds());
    const auto at = [source](Point p) { return source.row(p.y) + std::int64_t{p.x} * Channels; };
    // Points into the parameter, which lives until the copying below is done. Three channels are
    // copied from blue onward; a single channel takes red as its gray.
    const std::uint8_t* uncovered = Channels == 3 ? &background.blue : &background.red;
    // The tile's source area decides the loop: wholly outside, everything is background; wholly
    // inside, no pixel needs a test; only a tile across the edge tests each pixel.
    if (present.empty()) {
        copyPixels<Channels>(target, tile, [=](int, int) { return uncovered; });
    } else if (present == wanted) {
        copyPixels<Channels>(target, tile, [=](int x, int y) { return at(sourceOf(x, y)); });
    } else {
        copyPixels<Channels>(target, tile, [=](int x, int y) {
            const Point from = sourceOf(x, y);
            return present.contains(from) ? at(from) : uncovered;
        });
    }
}

template <typename SourceOf>
void mapBitTile(BitmapDesc source, BitmapDesc target, Rect tile, Color background, SourceOf sourceOf) {
    for (int y = tile.bottom; y < tile.top; ++y) {
        packBits(target.row(y) + tile.left / 8, tile.width(), [&](int x) {
            const Point from = sourceOf(tile.left + x, y);
            // Each bit is tested by itself. The background becomes a set bit if its red is below
            // kMidGray.
            return source.bounds().contains(from) ? bitAt(source.row(from.y), from.x)
                                                  : background.red < kMidGray;
        });
    }
}

/// A new bitmap whose pixel (x, y) is the source's at `sourceOf(x, y)`, or the background.
template <typename SourceOf>
Bitmap mapped(const BitmapDesc& source, Size size, Color background, SourceOf sourceOf) {
    // At 1, 8 and 24 bits the tiles together write every pixel, so the new bitmap need not be
    // cleared first.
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
    // The offset of the target's lower left pixel from the centre. A source of 100 × 50 turned by
    // 45 degrees has its centre at (50, 25) and a box from (−3, −28) to (103, 78), so the target
    // is 106 × 106 and the corner (−53, −53).
    const Point corner = box.corner() - centre;
    return mapped(source, size, background, [centre, corner, back = Turn(-radians)](int x, int y) {
        const Point offset = corner + Point{x, y};
        return centre + Point{int(back.x(offset.x, offset.y)), int(back.y(offset.x, offset.y))};
    });
}

}  // namespace

Point rotatePoint(Point point, double radians, Point centre) {
    const Turn turn(radians);
    // Subtracted as doubles, since the difference of two ints may not fit an int.
    const double dx = double(point.x) - centre.x;
    const double dy = double(point.y) - centre.y;
    // Only the offset is truncated, so results move towards the centre: (3, 0) turned by 45
    // degrees about the origin gives 2.12 twice and becomes (2, 2).
    return {saturated(centre.x + std::trunc(turn.x(dx, dy))),
            saturated(centre.y + std::trunc(turn.y(dx, dy)))};
}

Rect rotatedBounds(const Rect& rect, double radians, Point centre) {
    return cornerBounds(rect, [&](int x, int y) { return rotatePoint({x, y}, radians, centre); });
}

Bitmap rotateBitmap(const BitmapDesc& source, int degrees, Color background) {
    if (!source) return {};
    const Size upended{source.height, source.width};
    const Point last{source.width - 1, source.height - 1};
    // The remainder has the sign of `degrees`, so −450 gives −90; hence the cases for both signs.
    switch (degrees % 360) {
        case 0: return Bitmap::copyOf(source);
        case 90:
        case -270:
            // For a source 3 wide and 2 high `last` is (2, 1), and target (0, 0) takes (0, 1): a
            // counter-clockwise quarter turn brings the upper left pixel to the lower left.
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
    // Going past half the height would swap the rows back. The middle row of an odd height stays
    // where it is, and each swap ends after the row's last pixel.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(bitmap.row(y), bitmap.pixel(bitmap.width, y), bitmap.row(bitmap.height - 1 - y));
}

}  // namespace kv
