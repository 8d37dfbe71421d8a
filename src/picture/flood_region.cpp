#include "picture/flood_region.h"

#include <bit>
#include <functional>
#include <vector>

#include "picture/color_model.h"
#include "picture/pixel_runs.h"
#include "picture/raster.h"
#include "picture/row_kernels.h"

namespace kv {
namespace {

/// One bit for each of up to 64 neighbours in a row; the lowest is the leftmost.
using Bits = std::uint64_t;
constexpr int kCellWidth = 64;
constexpr Bits kLeftmost = 1;
constexpr Bits kRightmost = kLeftmost << (kCellWidth - 1);

/// Says which of `count` pixels are like the seed.
using PixelTest = std::function<Bits(const std::uint8_t* pixels, int count)>;

template <int Channels, typename Accepts>
Bits testEach(const std::uint8_t* pixels, int count, const Accepts& accepts) {
    Bits accepted = 0;
    for (int i = count - 1; i >= 0; --i) accepted = 2 * accepted + Bits(accepts(pixels + Channels * i));
    return accepted;
}

template <int Channels, typename Accepts>
PixelTest pixelTest(Accepts accepts) {
    return [accepts = std::move(accepts)](const std::uint8_t* pixels, int count) {
        return testEach<Channels>(pixels, count, accepts);
    };
}

/// Of a channel's 255 levels.
int levelsWithin(int tolerance) {
    return int(tolerance * 2.55);
}

PixelTest grayTest(int seed, int tolerance) {
    return pixelTest<1>([seed, reach = levelsWithin(tolerance)](const std::uint8_t* pixel) {
        return std::abs(*pixel - seed) <= reach;
    });
}

PixelTest rgbTest(Color seed, const FloodLimits& limits) {
    const auto boundToward = [&](int direction) {
        const auto bound = [&](ChannelBit channel, int level) {
            const int reach = limits.channels & channel ? levelsWithin(limits.tolerance) : 255;
            return std::clamp(level + direction * reach, 0, 255);
        };
        return Color::rgb(bound(kRedChannel, seed.red), bound(kGreenChannel, seed.green),
                          bound(kBlueChannel, seed.blue));
    };
    return [low = boundToward(-1), high = boundToward(1)](const std::uint8_t* pixels, int count) {
        return colorsBetween(pixels, count, low, high);
    };
}

/// Both ends are inside.
struct Interval {
    double low;
    double high;

    static Interval around(double centre, double reach) { return {centre - reach, centre + reach}; }
    bool contains(double value) const { return value >= low && value <= high; }
};

/// The hues near the seed's. A gray has none, and is like other grays only.
class HueWindow {
public:
    HueWindow(const Hsv& seed, double tolerance)
        : seedIsGray_(isGray(seed)), hues_(Interval::around(seed.hue, 360 * tolerance)), wrapped_(hues_) {
        if (hues_.low < 0)
            wrapped_ = {hues_.low + 360, 360};
        else if (hues_.high > 360)
            wrapped_ = {0, hues_.high - 360};
    }

    bool contains(const Hsv& color) const {
        if (seedIsGray_ || isGray(color)) return seedIsGray_ == isGray(color);
        return hues_.contains(color.hue) || wrapped_.contains(color.hue);
    }

private:
    static bool isGray(const Hsv& color) { return color.saturation <= 0.001; }

    bool seedIsGray_;
    Interval hues_;
    /// The part of the window that lies across 0 degrees.
    Interval wrapped_;
};

/// Saturation and value depend on a colour's largest and smallest channel alone. Entry [largest][smallest] is
/// 1 where both are near enough to the seed's.
std::vector<LookupTable> shadesAround(const Hsv& seed, double tolerance, int channels) {
    const Interval saturations = Interval::around(seed.saturation, tolerance);
    const Interval values = Interval::around(seed.value, tolerance);
    std::vector<LookupTable> accepted(256);
    for (int largest = 0; largest < 256; ++largest) {
        for (int smallest = 0; smallest <= largest; ++smallest) {
            const Hsv shade = rgbToHsv(Rgb::of(Color::rgb(largest, smallest, smallest)));
            accepted[largest][smallest] =
                ((channels & kSaturationChannel) == 0 || saturations.contains(shade.saturation)) &&
                ((channels & kValueChannel) == 0 || values.contains(shade.value));
        }
    }
    return accepted;
}

PixelTest hsvTest(Color seedColor, const FloodLimits& limits) {
    const Hsv seed = rgbToHsv(Rgb::of(seedColor));
    const double tolerance = limits.tolerance * 0.01;
    auto hasShade = [shades = shadesAround(seed, tolerance, limits.channels)](const std::uint8_t* pixel) {
        return shades[std::max({pixel[0], pixel[1], pixel[2]})][std::min({pixel[0], pixel[1], pixel[2]})];
    };
    // Half the circle to either side is every hue, and takes in the grays too.
    if ((limits.channels & kHueChannel) == 0 || tolerance >= 0.5) return pixelTest<3>(std::move(hasShade));
    return pixelTest<3>([hasShade, hues = HueWindow(seed, tolerance)](const std::uint8_t* pixel) {
        return hasShade(pixel) && hues.contains(rgbToHsv(Rgb::of(loadColor(pixel, 3))));
    });
}

PixelTest likenessTest(const BitmapDesc& source, Color seed, const FloodLimits& limits) {
    if (source.channels() == 1) return grayTest(seed.red, limits.tolerance);
    return limits.mode == ColorMode::Hsv ? hsvTest(seed, limits) : rgbTest(seed, limits);
}

/// The runs of `open` that hold one of the seeds, of which there is at least one.
Bits runsAround(Bits seeds, Bits open) {
    if (open == ~Bits{0}) return open;  // most cells of a large region
    Bits rightward = seeds & open;
    Bits leftward = rightward;
    Bits openToRight = open;
    Bits openToLeft = open;
    for (int step = 1; step < kCellWidth; step *= 2) {
        rightward |= (rightward << step) & openToRight;
        openToRight &= openToRight << step;
        leftward |= (leftward >> step) & openToLeft;
        openToLeft &= openToLeft >> step;
    }
    return leftward | rightward;
}

/// Floods cells of 64 pixels at a time, and tests a cell's pixels once, when it is first reached. The cells
/// that wait are chained through the cells themselves, so no picture can make the flood ask for more memory.
class Flood {
public:
    Flood(const BitmapDesc& source, PixelTest isLikeSeed, const FloodLimits& limits, const BitmapDesc& region)
        : source_(source),
          isLikeSeed_(std::move(isLikeSeed)),
          mask_(limits.maskThreshold > 0 && limits.mask.isMaskFor(source) ? limits.mask : BitmapDesc{}),
          maskThreshold_(limits.maskThreshold),
          region_(region),
          columns_((source.width - 1) / kCellWidth + 1),
          cells_(std::int64_t{columns_} * source.height) {}

    Rect spreadFrom(Point seed) {
        if (!cells_) return {};
        const Point place{seed.x / kCellWidth, seed.y};
        const Bits seedBit = kLeftmost << seed.x % kCellWidth;
        // The seed belongs to the region even where the mask would stop the flood.
        testedCell(place).open |= seedBit;
        reach(place, seedBit);
        while (waiting_) {
            Cell& cell = *std::exchange(waiting_, waiting_->nextWaiting);
            const std::int64_t index = &cell - cells_.data();
            spreadAlongRow({int(index % columns_), int(index / columns_)}, std::exchange(cell.reached, 0));
        }
        return bounds_;
    }

private:
    struct Cell {
        /// The pixels that are within the limits and not yet filled.
        Bits open;
        /// The pixels beside which the row above or below was filled. The cell waits while there are any.
        Bits reached;
        Cell* nextWaiting;
        bool tested;
    };

    Cell& cellAt(Point place) const { return cells_[std::int64_t{place.y} * columns_ + place.x]; }

    Cell& testedCell(Point place) const {
        Cell& cell = cellAt(place);
        if (std::exchange(cell.tested, true)) return cell;
        const int x = place.x * kCellWidth;
        const int count = std::min(kCellWidth, source_.width - x);
        cell.open = isLikeSeed_(source_.pixel(x, place.y), count);
        if (mask_) {
            cell.open &= testEach<1>(mask_.pixel(x, place.y), count,
                                     [this](const std::uint8_t* level) { return *level >= maskThreshold_; });
        }
        return cell;
    }

    /// The processor cannot foresee where the flood turns next.
    void readAhead(Point place) const {
        const std::uint8_t* pixels = source_.pixel(place.x * kCellWidth, place.y);
        for (int i = 0; i < kCellWidth * source_.channels(); i += kCacheLine) __builtin_prefetch(pixels + i);
    }

    void reach(Point place, Bits pixels) {
        if (place.y < 0 || place.y >= source_.height) return;
        Cell& cell = cellAt(place);
        if (cell.tested)
            pixels &= cell.open;
        else
            readAhead(place);
        if (pixels != 0 && cell.reached == 0) cell.nextWaiting = std::exchange(waiting_, &cell);
        cell.reached |= pixels;
    }

    /// Rows are followed to their ends at once, because that is how the pixels lie in memory.
    void spreadAlongRow(Point place, Bits seeds) {
        const Bits first = fill(place, seeds);
        Bits filled = first;
        for (int x = place.x - 1; x >= 0 && (filled & kLeftmost); --x)
            filled = fill({x, place.y}, kRightmost);
        filled = first;
        for (int x = place.x + 1; x < columns_ && (filled & kRightmost); ++x)
            filled = fill({x, place.y}, kLeftmost);
    }

    /// Returns the pixels that it filled.
    Bits fill(Point place, Bits seeds) {
        Cell& cell = testedCell(place);
        if ((seeds & cell.open) == 0) return 0;
        const Bits filled = runsAround(seeds, cell.open);
        cell.open &= ~filled;
        mark({place.x * kCellWidth, place.y}, filled);
        reach(place - Point{0, 1}, filled);
        reach(place + Point{0, 1}, filled);
        return filled;
    }

    void mark(Point start, Bits pixels) {
        bounds_ = bounds_.united(
            Rect{std::countr_zero(pixels), 0, kCellWidth - std::countl_zero(pixels), 1}.moved(start));
        while (pixels != 0) {
            const int first = std::countr_zero(pixels);
            std::memset(region_.pixel(start.x + first, start.y), 255, std::countr_one(pixels >> first));
            pixels &= pixels + (kLeftmost << first);  // the carry clears the run
        }
    }

    BitmapDesc source_;
    PixelTest isLikeSeed_;
    BitmapDesc mask_;
    int maskThreshold_;
    BitmapDesc region_;
    int columns_;
    Block<Cell> cells_;
    Cell* waiting_ = nullptr;
    Rect bounds_;
};

}  // namespace

Rect floodRegion(const BitmapDesc& source, Point seed, const FloodLimits& limits, const BitmapDesc& region) {
    const std::optional<Color> seedColor = readPixel(source, seed);
    if (!seedColor || !region.isMaskFor(source)) return {};
    return Flood(source, likenessTest(source, *seedColor, limits), limits, region).spreadFrom(seed);
}

}  // namespace kv
