/*
 * Changes the size of 8- and 24-bit bitmaps and copies them between different margins. One Axis
 * for each direction maps a target index to source pixels; resample() then chooses between a
 * shortcut for halving, averaging over boxes and picking single pixels. The two general paths work
 * out the columns once for all rows, and allocate that table before they write, so that a failure
 * leaves the target untouched.
 */
#include "picture/resample.h"

#include <array>
#include <cstring>

#include "picture/raster.h"
#include "picture/row_kernels.h"

namespace kv {
namespace {

enum class Filter { Nearest, Box };

/// The source pixels, along one direction, that make up one target pixel.
struct Span {
    // A mean is at most 255 and needs 8 bits, so with 56 more for the fraction the product in
    // mean() fits 64 bits. The reciprocal is rounded up to keep whole quotients whole: for count 3
    // a sum of 6 gives 2, where rounding down would give 1.
    static constexpr int kFractionBits = 56;

    int first = 0;
    int count = 1;
    /// 1 / count, rounded up.
    std::uint64_t reciprocal = 0;

    /// The sum of `count` bytes divided by `count`, truncated.
    unsigned mean(std::uint64_t sum) const { return unsigned(sum * reciprocal >> kFractionBits); }
};

/// One direction of a change of size.
class Axis {
public:
    // From 10 pixels to 4 the factor is 2.5 and the box 3 long; the boxes start at 0, 2, 5 and 7,
    // so some share a pixel. From 7 to 5 the factor 1.4 leaves a box of 1, which averages nothing.
    Axis(int sourceLength, int targetLength, Filter filter)
        : sourceLength_(sourceLength),
          targetLength_(targetLength),
          factor_(double(sourceLength) / targetLength),
          boxLength_(filter == Filter::Box && factor_ > 1 ? int(factor_ + 0.5) : 1) {}

    bool averages() const { return boxLength_ > 1; }

    /// True when target pixel i is made of the source pixels 2i and 2i + 1. An odd one at the end is left
    /// over.
    bool halves() const { return boxLength_ == 2 && sourceLength_ / 2 == targetLength_; }

    /// The source pixel at which a target pixel's box starts; the box is not centred on it.
    int first(int target) const { return std::min(int(target * factor_), sourceLength_ - 1); }

    Span span(int target) const {
        // first() is at most the last source pixel, so count is at least 1 and the division below
        // is defined.
        const int count = std::min(boxLength_, sourceLength_ - first(target));
        return {first(target), count, (std::uint64_t{1} << Span::kFractionBits) / count + 1};
    }

private:
    int sourceLength_;
    int targetLength_;
    double factor_;
    int boxLength_;
};

/// The truncated mean of the truncated means of the box's rows.
template <int Channels>
void boxAverage(const BitmapDesc& source, const Span& columns, const Span& rows, std::uint8_t* to) {
    // Truncating twice can lose a step: the rows 0, 1 and 1, 2 have the means 0 and 1, and the
    // result is 0 although the four average 1.
    std::array<unsigned, Channels> total{};
    const std::uint8_t* row = source.row(rows.first) + std::int64_t{columns.first} * Channels;
    for (int y = 0; y < rows.count; ++y, row += source.bytesPerRow) {
        std::array<unsigned, Channels> sum{};
        const std::uint8_t* pixel = row;
        for (int x = 0; x < columns.count; ++x, pixel += Channels) {
            for (int c = 0; c < Channels; ++c) sum[c] += pixel[c];
        }
        for (int c = 0; c < Channels; ++c) total[c] += columns.mean(sum[c]);
    }
    for (int c = 0; c < Channels; ++c) to[c] = std::uint8_t(rows.mean(total[c]));
}

template <int Channels>
bool averageBoxes(BitmapDesc source, BitmapDesc target, const Axis& across, const Axis& up) {
    const Block<Span> columns(target.width, Init::Undefined);
    if (!columns) return false;
    for (int x = 0; x < target.width; ++x) columns[x] = across.span(x);

    for (int y = 0; y < target.height; ++y) {
        const Span rows = up.span(y);
        std::uint8_t* to = target.row(y);
        for (const Span& column : columns) {
            boxAverage<Channels>(source, column, rows, to);
            to += Channels;
        }
    }
    return true;
}

template <int Channels>
bool pickPixels(BitmapDesc source, BitmapDesc target, const Axis& across, const Axis& up) {
    const Block<int> columns(target.width, Init::Undefined);
    if (!columns) return false;
    for (int x = 0; x < target.width; ++x) columns[x] = across.first(x);

    for (int y = 0; y < target.height; ++y) {
        std::uint8_t* to = target.row(y);
        // Enlarging repeats source rows: from 2 rows to 4 they are 0, 0, 1, 1, so target rows 1
        // and 3 copy the finished row before them.
        if (y > 0 && up.first(y) == up.first(y - 1)) {
            std::memcpy(to, target.row(y - 1), columns.size() * Channels);
            continue;
        }
        const std::uint8_t* from = source.row(up.first(y));
        for (const std::int64_t column : columns) {
            std::memcpy(to, from + column * Channels, Channels);
            to += Channels;
        }
    }
    return true;
}

bool resample(const BitmapDesc& source, const BitmapDesc& target, Filter filter) {
    if (!source.hasBytePixels() || !target || source.bitsPerPixel != target.bitsPerPixel) return false;
    const Axis across(source.width, target.width, filter);
    const Axis up(source.height, target.height, filter);
    // Only the box filter gets here, as Nearest has boxes of 1.
    if (across.halves() && up.halves()) {
        for (int y = 0; y < target.height; ++y)
            halveRows(source.row(2 * y), source.row(2 * y + 1), target.row(y), target.width,
                      source.channels());
        return true;
    }
    return withChannels(source, [&](auto channels) {
        // One direction that averages is enough to need boxes; the other may then have spans of a
        // single pixel.
        return across.averages() || up.averages() ? averageBoxes<channels>(source, target, across, up)
                                                  : pickPixels<channels>(source, target, across, up);
    });
}

}  // namespace

bool resampleBitmap(const BitmapDesc& source, const BitmapDesc& target) {
    return resample(source, target, Filter::Box);
}

bool resampleNearest(const BitmapDesc& source, const BitmapDesc& target) {
    return resample(source, target, Filter::Nearest);
}

void copyWithBorders(const BitmapDesc& source, const BitmapDesc& target, const Borders& borders) {
    // With width 10, west −2 and east 3 keep columns 2 to 9 and put them at column 0; west 2 and
    // east −3 keep columns 0 to 6 and put them at column 2.
    const Rect kept{std::max(-borders.west, 0), std::max(-borders.south, 0),
                    source.width + std::min(borders.east, 0), source.height + std::min(borders.north, 0)};
    blitMasked(source, {}, kept, target, {std::max(borders.west, 0), std::max(borders.south, 0)});
}

}  // namespace kv
