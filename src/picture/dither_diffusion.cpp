#include <array>
#include <bit>
#include <random>

#include "picture/bit_row.h"
#include "picture/convert.h"
#include "picture/dither.h"

// Stucki error diffusion of a slightly smoothed picture, with a threshold that varies at random.
//
// A pixel takes errors from the two pixels to its left and from five in each of the two rows below, so a row
// cannot be vectorised. A band of rows can: when each row runs three columns behind the one below, the pixels
// on that slanted front do not depend on each other.

namespace kv {
namespace {

constexpr int kBandRows = 32;
/// How far errors travel, in rows and in columns.
constexpr int kReach = 2;
constexpr int kLag = kReach + 1;

/// Stands for the gray value beside the picture, where no error arises.
constexpr std::int16_t kOutside = -1;

/// One number for each row of a band.
using Front = std::array<std::int16_t, kBandRows>;

/// A threshold from 113 to 142 for each row of a band. The generators have 16 bits, so that they vectorise.
class Thresholds {
public:
    Thresholds() { std::ranges::generate(states_, std::minstd_rand()); }

    std::int16_t next(int row) {
        states_[row] = std::uint16_t(states_[row] * 25173 + 13849);
        return std::int16_t(113 + (states_[row] * 30U >> 16));
    }

private:
    std::array<std::uint16_t, kBandRows> states_;
};

/// The errors on the latest fronts, for the rows of a band and the two below it. An error stays within ±142.
class RecentErrors {
public:
    /// Index it by the row, from −2.
    std::int16_t* front(int step) { return &fronts_[unsigned(step) % kKept][kReach]; }

    /// The weighted mean of the errors that reach each pixel of the front.
    Front inherited(int step) {
        Front means;
        for (int row = 0; row < kBandRows; ++row) {
            const auto at = [&](int dx, int dy) { return front(step + dx + kLag * dy)[row + dy]; };
            const auto spread = [&](int dy) {
                return at(-2, dy) + 2 * at(-1, dy) + 4 * at(0, dy) + 2 * at(1, dy) + at(2, dy);
            };
            means[row] = std::int16_t(8 * at(-1, 0) + 4 * at(-2, 0) + 2 * spread(-1) + spread(-2)) / 42;
        }
        return means;
    }

private:
    /// The next power of two above the age of the oldest front that counts.
    static constexpr unsigned kKept = std::bit_ceil(unsigned{kLag * kReach + kReach + 1});

    std::array<std::array<std::int16_t, kReach + kBandRows>, kKept> fronts_{};
};

/// The work rows. Rows 0 and up hold gray values, which `diffuse` turns into 0 or 255; rows −2 and −1 hold
/// the errors that the band before has left.
class Band {
public:
    explicit Band(int width)
        : width_(width), pitch_(std::int64_t{width} + 2 * kMargin), cells_((kReach + kBandRows) * pitch_) {
        if (cells_) std::fill(row(0) - kMargin, cells_.end(), kOutside);
    }

    explicit operator bool() const { return bool(cells_); }
    std::int16_t* row(int y) const { return &cells_[(kReach + y) * pitch_ + kMargin]; }

    void diffuse() {
        RecentErrors errors;
        for (int step = -kLag * kReach; step < width_ + kLag * kBandRows; ++step) advance(step, errors);
    }

private:
    /// Room for the front to enter and to leave.
    static constexpr int kMargin = kLag * (kReach + kBandRows);

    void advance(int step, RecentErrors& errors) {
        Front grays;
        for (int y = 0; y < kBandRows; ++y) grays[y] = row(y)[step - kLag * y];

        const Front inherited = errors.inherited(step);
        std::int16_t* error = errors.front(step);
        for (int y = 0; y < kBandRows; ++y) {
            const auto value = std::int16_t(grays[y] + inherited[y]);
            const std::int16_t result = value < thresholds_.next(y) ? 0 : 255;
            const bool inside = grays[y] != kOutside;
            error[y] = inside ? std::int16_t(value - result) : 0;
            grays[y] = inside ? result : kOutside;
        }

        for (int y = 0; y < kBandRows; ++y) row(y)[step - kLag * y] = grays[y];
        // Ahead of the front the last band's errors come in; behind it ours take their place.
        for (int y = -kReach; y < 0; ++y) {
            error[y] = row(y)[step - kLag * y];
            row(y)[step - kLag * (kBandRows + y)] = error[kBandRows + y];
        }
    }

    int width_;
    std::int64_t pitch_;
    Block<std::int16_t> cells_;
    Thresholds thresholds_;
};

/// Hands out a picture's rows from the bottom up, as gray values mixed with those to the right and above.
/// Beyond the picture its edge repeats.
class SmoothedRows {
public:
    SmoothedRows(const BitmapDesc& source, const Palette& palette)
        : source_(source), palette_(palette), grays_(Bitmap::create(source.width + 2, 2, 8)) {
        if (grays_) read(0);
    }

    explicit operator bool() const { return bool(grays_); }

    void next(std::int16_t* to) {
        const std::uint8_t* row = grays_.row(y_ % 2);
        const std::uint8_t* above = read(++y_);
        for (int x = 0; x < source_.width; ++x)
            to[x] = std::uint16_t(16 * row[x] + 4 * row[x + 1] + 4 * above[x] + above[x + 2]) / 25;
    }

private:
    const std::uint8_t* read(int y) {
        const int width = source_.width;
        std::uint8_t* row = grays_.row(y % 2);
        convertToGray8({source_.row(std::min(y, source_.height - 1)), width, 1, source_.bytesPerRow,
                        source_.bitsPerPixel},
                       {row, width, 1, grays_.bytesPerRow, 8}, palette_);
        row[width] = row[width + 1] = row[width - 1];
        return row;
    }

    BitmapDesc source_;
    const Palette& palette_;
    Bitmap grays_;
    int y_ = 0;
};

}  // namespace

bool convertTo1BitDiffused(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    if (!source || !target || target.bitsPerPixel != 1 || source.size() != target.size()) return false;
    SmoothedRows smoothed(source, palette);
    if (!smoothed) return false;
    Band band(source.width);
    if (!band) return false;

    for (int bottom = 0; bottom < source.height; bottom += kBandRows) {
        const int rows = std::min(kBandRows, source.height - bottom);
        for (int y = 0; y < rows; ++y) smoothed.next(band.row(y));
        band.diffuse();
        for (int y = 0; y < rows; ++y)
            packBits(target.row(bottom + y), target.width,
                     [row = band.row(y)](int x) { return row[x] == 0; });
    }
    return true;
}

}  // namespace kv
