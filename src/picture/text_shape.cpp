/*
 * Finds the rectangle around the ink, then copies it into a new 8-bit bitmap or averages it down
 * to half its size.
 */
#include "picture/text_shape.h"

#include <span>

#include "picture/raster.h"

namespace kv {
namespace {

Rect inkBounds(const BitmapDesc& drawn) {
    const auto isInk = [](std::uint8_t level) { return level != 0; };
    Rect bounds;
    for (int y = 0; y < drawn.height; ++y) {
        const std::span row(drawn.row(y), drawn.width);
        const auto first = std::ranges::find_if(row, isInk);
        if (first == row.end()) continue;
        // The base of a reverse iterator points one past its element, so the right edge is
        // exclusive: ink in columns 3 to 7 gives 3 and 8.
        const auto behindLast = std::find_if(row.rbegin(), row.rend(), isInk).base();
        bounds = bounds.united({int(first - row.begin()), y, int(behindLast - row.begin()), y + 1});
    }
    return bounds;
}

/// Each pixel of the target gets the mean of a 2 x 2 block, rounded towards the ink.
void downsample(const BitmapDesc& source, Point corner, const BitmapDesc& target) {
    // An odd last row or column of the ink is left out: 7 columns give 3 pixels.
    for (int y = 0; y < target.height; ++y) {
        const std::uint8_t* lower = source.pixel(corner.x, corner.y + 2 * y);
        const std::uint8_t* upper = lower + source.bytesPerRow;
        std::uint8_t* row = target.row(y);
        for (int x = 0; x < target.width; ++x)
            row[x] = (lower[2 * x] + lower[2 * x + 1] + upper[2 * x] + upper[2 * x + 1] + 3) / 4;
    }
}

}  // namespace

std::optional<Bitmap> shapeOfText(const BitmapDesc& drawn, Antialias antialias) {
    const Rect ink = inkBounds(drawn);
    const int divisor = antialias == Antialias::On ? 2 : 1;
    // Ink too small for a single target pixel counts as none. The empty `Bitmap` differs from
    // `std::nullopt`, which reports a failed allocation.
    if (ink.width() < divisor || ink.height() < divisor) return Bitmap();
    Bitmap shape = Bitmap::create(ink.width() / divisor, ink.height() / divisor, 8, Init::Undefined);
    if (!shape) return std::nullopt;
    if (antialias == Antialias::On)
        downsample(drawn, ink.corner(), shape);
    else
        blitMasked(drawn, {}, ink, shape, {});
    return shape;
}

}  // namespace kv
