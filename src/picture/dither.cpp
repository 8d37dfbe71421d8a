/*
 * Reduces 24-bit pixels to indices into a colour cube with six levels per channel, using an
 * ordered 8 × 8 pattern. The pattern is computed at compile time as a table from cell and channel
 * value to level, so a pixel costs three lookups and no error is carried between pixels.
 * `ditherRows` converts one to one; `ditherRowsZoomed` also scales by repeating or skipping source
 * pixels.
 */
#include "picture/dither.h"

#include <array>

namespace kv {
namespace {

constexpr int kPatternSide = 8;

/// The cube level, 0 to 5, of each channel value at one cell of the pattern.
using CellLevels = std::array<std::uint8_t, 256>;
using PatternRow = std::array<CellLevels, kPatternSide>;

/// The order, from 0 to side² − 1, in which the cells of the pattern step up.
constexpr int cellRank(int x, int y, int side) {
    constexpr int kSmallest[2][2] = {{0, 2}, {3, 1}};
    if (side == 1) return 0;
    const int half = side / 2;
    return 4 * cellRank(x % half, y % half, half) + kSmallest[y / half][x / half];
}

constexpr auto kPattern = [] {
    constexpr int kCells = kPatternSide * kPatternSide;
    constexpr int kLevelStep = 51;
    std::array<PatternRow, kPatternSide> pattern{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int x = cell % kPatternSide;
        const int y = cell / kPatternSide;
        const int lift = kLevelStep * cellRank(x, y, kPatternSide);
        for (int value = 0; value < 256; ++value)
            pattern[y][x][value] = std::uint8_t((kCells * value + lift) / (kLevelStep * kCells));
    }
    return pattern;
}();

/// Unsigned, so that the pattern continues to the left of and below the origin.
const PatternRow& patternRow(unsigned y) {
    return kPattern[y % kPatternSide];
}

std::uint8_t cubeIndex(const std::uint8_t* pixel, const PatternRow& pattern, unsigned x) {
    const CellLevels& level = pattern[x % kPatternSide];
    // The largest index is 36 · 5 + 6 · 5 + 5 = 215.
    return std::uint8_t(36 * level[pixel[2]] + 6 * level[pixel[1]] + level[pixel[0]]);
}

bool canDither(const BitmapDesc& source, const BitmapDesc& target) {
    return source && target && source.bitsPerPixel == 24 && target.bitsPerPixel == 8;
}

}  // namespace

bool ditherRows(const BitmapDesc& source, const BitmapDesc& target, Point phase) {
    const Size size = source.size();
    if (!canDither(source, target) || target.size() != size) return false;
    for (int y = 0; y < size.height; ++y) {
        // A negative phase wraps around as unsigned, and 8 divides the range evenly, so −1 selects
        // row 7.
        const PatternRow& pattern = patternRow(unsigned(y) + phase.y);
        const std::uint8_t* from = source.row(y);
        std::uint8_t* to = target.row(y);
        for (int x = 0; x < size.width; ++x, from += 3)
            to[x] = cubeIndex(from, pattern, unsigned(x) + phase.x);
    }
    return true;
}

Size ditherRowsZoomed(const BitmapDesc& source, const Rect& area, const BitmapDesc& target, double zoom) {
    if (!canDither(source, target) || zoom <= 0) return {};
    const Rect inside = area.intersected(source.bounds());
    // The distance in the source for one target pixel: zoom 2 gives 0.5 and shows each pixel
    // twice, zoom 0.5 gives 2 and skips every other one.
    const double step = 1 / zoom;
    int x = 0;
    int y = 0;
    for (double up = 0; up < inside.height() && y < target.height; up += step, ++y) {
        const int sourceY = inside.bottom + int(up);
        const PatternRow& pattern = patternRow(sourceY);
        const std::uint8_t* from = source.pixel(inside.left, sourceY);
        std::uint8_t* to = target.row(y);
        x = 0;
        for (double across = 0; across < inside.width() && x < target.width; across += step, ++x)
            to[x] = cubeIndex(from + 3 * std::int64_t(across), pattern, inside.left + x);
    }
    // The size actually filled, which is smaller than the target when the clipped area runs out
    // first, and 0 × 0 when no row was drawn.
    return {x, y};
}

}  // namespace kv
