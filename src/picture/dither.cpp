#include "picture/dither.h"

#include <random>

#include "picture/bit_row.h"
#include "picture/convert.h"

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
    return std::uint8_t(36 * level[pixel[2]] + 6 * level[pixel[1]] + level[pixel[0]]);
}

bool canDither(const BitmapDesc& source, const BitmapDesc& target) {
    return source && target && source.bitsPerPixel == 24 && target.bitsPerPixel == 8;
}

/// Stucki error diffusion of a slightly smoothed picture, with a threshold that varies at random.
class Diffuser {
public:
    Diffuser(const BitmapDesc& source, const Palette& palette)
        : source_(source), palette_(palette), width_(source.width), pitch_(width_ + 2 * kMargin) {}

    [[nodiscard]] bool run(const BitmapDesc& target) {
        if (!allocate()) return false;
        readGrays(0);
        for (int y = 0; y < source_.height; ++y) {
            readGrays(y + 1);
            smooth(y);
            gatherErrors(y);
            decide(y, target.row(y));
        }
        return true;
    }

private:
    /// Columns beside a work row: errors there stay 0, and grays repeat the edge pixel.
    static constexpr int kMargin = 2;
    static constexpr int kGrayRows = 2;
    static constexpr int kErrorRows = 3;
    static constexpr int kLowestThreshold = 113;
    static constexpr int kThresholdCount = 30;

    bool allocate() {
        grays_ = Block<>(kGrayRows * pitch_);
        if (grays_) numbers_ = Block<std::int16_t>((kErrorRows + 2) * pitch_);
        return bool(numbers_);
    }

    std::uint8_t* grays(int y) const { return &grays_[y % kGrayRows * pitch_]; }
    std::int16_t* errors(int y) const { return &numbers_[(y + kErrorRows) % kErrorRows * pitch_ + kMargin]; }
    std::int16_t* smoothed() const { return &numbers_[kErrorRows * pitch_]; }
    std::int16_t* inherited() const { return &numbers_[(kErrorRows + 1) * pitch_]; }

    void readGrays(int y) {
        BitmapDesc from = source_;
        from.bits = source_.row(std::min(y, source_.height - 1));
        from.height = 1;
        std::uint8_t* row = grays(y);
        convertToGray8(from, {row, width_, 1, pitch_, 8}, palette_);
        std::fill_n(row + width_, kMargin, row[width_ - 1]);
    }

    void smooth(int y) {
        const std::uint8_t* row = grays(y);
        const std::uint8_t* next = grays(y + 1);
        std::int16_t* out = smoothed();
        for (int x = 0; x < width_; ++x)
            out[x] =
                std::int16_t(std::uint16_t(16 * row[x] + 4 * row[x + 1] + 4 * next[x] + next[x + 2]) / 25);
    }

    /// What the two rows before hand down. An error stays within ±142, so the sum fits.
    void gatherErrors(int y) {
        const std::int16_t* last = errors(y - 1);
        const std::int16_t* older = errors(y - 2);
        const auto spread = [](const std::int16_t* e) {
            return e[-2] + 2 * e[-1] + 4 * e[0] + 2 * e[1] + e[2];
        };
        std::int16_t* out = inherited();
        for (int x = 0; x < width_; ++x) out[x] = std::int16_t(2 * spread(last + x) + spread(older + x));
    }

    /// The only step in which a pixel waits for its left neighbour.
    void decide(int y, std::uint8_t* bits) {
        const std::int16_t* wanted = smoothed();
        const std::int16_t* handedDown = inherited();
        std::int16_t* error = errors(y);
        int left = 0;
        int secondLeft = 0;
        Random random = random_;
        packBits(bits, width_, [&](int x) {
            const int threshold = kLowestThreshold + int((random() >> 32) * kThresholdCount >> 32);
            const int value = wanted[x] + (handedDown[x] + 4 * secondLeft + 8 * left) / 42;
            const bool black = value < threshold;
            secondLeft = left;
            left = black ? value : value - 255;
            error[x] = std::int16_t(left);
            return black;
        });
        random_ = random;
    }

    /// One multiplication a number; only the upper half of its bits is good.
    using Random = std::linear_congruential_engine<std::uint64_t, 6364136223846793005U, 1, 0>;

    BitmapDesc source_;
    const Palette& palette_;
    int width_;
    std::int64_t pitch_;
    Block<> grays_;
    Block<std::int16_t> numbers_;
    Random random_;
};

}  // namespace

Size ditherRows(const BitmapDesc& source, const Rect& area, const BitmapDesc& target, Point phase) {
    if (!canDither(source, target)) return {};
    const Rect inside = area.intersected(source.bounds());
    const Size size{std::min(inside.width(), target.width), std::min(inside.height(), target.height)};
    const unsigned firstColumn = unsigned(inside.left) + phase.x;
    for (int y = 0; y < size.height; ++y) {
        const PatternRow& pattern = patternRow(unsigned(inside.bottom + y) + phase.y);
        const std::uint8_t* from = source.pixel(inside.left, inside.bottom + y);
        std::uint8_t* to = target.row(y);
        for (int x = 0; x < size.width; ++x, from += 3) to[x] = cubeIndex(from, pattern, firstColumn + x);
    }
    return size;
}

Size ditherRowsZoomed(const BitmapDesc& source, const Rect& area, const BitmapDesc& target, double zoom) {
    if (!canDither(source, target) || zoom <= 0) return {};
    const Rect inside = area.intersected(source.bounds());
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
    return {x, y};
}

bool convertTo1BitDiffused(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    if (!source || !target || target.bitsPerPixel != 1 || source.size() != target.size()) return false;
    return Diffuser(source, palette).run(target);
}

}  // namespace kv
