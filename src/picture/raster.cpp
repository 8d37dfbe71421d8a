/*
 * Copies and fills rectangles in 8- and 24-bit layers, optionally through masks, shapes and a
 * record of what a stroke has painted. Copying and filling first clip both sides to one Overlap
 * and return false if it is empty, so the helpers behind them can count on at least one pixel.
 * Plain cases go row by row; the others go run by run, where a Weigher turns masks and strength
 * into weights for a blend. Weighing also updates the coverage map, so each pixel must be weighed
 * once per dab.
 */
#include "picture/raster.h"

#include <cstring>

#include "picture/color_model.h"
#include "picture/pixel_runs.h"

namespace kv {
namespace {

/// Below this saturation a colour has no hue worth giving.
constexpr int kLeastSaturationWithHue = 10;

/// A stretch along one axis of two layers. In 64 bits, because callers may pass any coordinates.
struct Stretch {
    std::int64_t from;
    std::int64_t to;
    std::int64_t length;

    // Skips as many leading pixels as the more negative start needs, on both sides alike, so that
    // the pairs stay together. With from −3, to 2, length 10 and limits 5 and 20, three are
    // skipped and five remain: 0 to 4 pairs with 5 to 9. The length comes out as zero or less
    // where nothing is left.
    Stretch clipped(int fromLimit, int toLimit) const {
        const std::int64_t skipped = std::max({std::int64_t{0}, -from, -to});
        return {from + skipped, to + skipped, std::min({length, fromLimit - from, toLimit - to}) - skipped};
    }
};

/// The pixels that an operation pairs: a rectangle inside a source or shape, and one inside the destination.
struct Overlap {
    Point from;
    Point to;
    Size size;

    explicit operator bool() const { return size.width > 0; }

    /// Calls `body(from, to, count)` for every run of every row.
    template <typename Body>
    void forEachRun(Body&& body) const {
        for (int y = 0; y < size.height; ++y) {
            // The qualifier is needed because this member hides the free function of the same
            // name. A run ends with its row and holds at most kRunLength pixels, which the stack
            // buffers of the callers rely on.
            kv::forEachRun(size.width, [&](int x, int count) {
                body(from + Point{x, y}, to + Point{x, y}, count);
            });
        }
    }
};

/// Pairs pixels from `from` and `to` onward, as many as `extent` holds.
Overlap overlapOf(const Rect& extent, Point from, Size sourceSize, Point to, Size destinationSize) {
    const Stretch across = Stretch{from.x, to.x, std::int64_t{extent.right} - extent.left}.clipped(
        sourceSize.width, destinationSize.width);
    const Stretch up = Stretch{from.y, to.y, std::int64_t{extent.top} - extent.bottom}.clipped(
        sourceSize.height, destinationSize.height);
    // Past this test the stretches lie inside both layers, so their 64-bit values fit an int.
    if (across.length <= 0 || up.length <= 0) return {};
    return {
        {int(across.from), int(up.from)}, {int(across.to), int(up.to)}, {int(across.length), int(up.length)}};
}

// The empty description stands for a missing shape: pixelAt then gives null, which the weighing
// takes as full strength.
BitmapDesc usableLayer(const Shape& shape) {
    return shape.layer.bitsPerPixel == 8 ? shape.layer : BitmapDesc{};
}

BitmapDesc usableMask(const BitmapDesc& mask, const BitmapDesc& layer) {
    return mask.isMaskFor(layer) ? mask : BitmapDesc{};
}

Overlap overlapOfFill(const Shape& shape, const BitmapDesc& destination, const Rect& area) {
    if (!destination.hasBytePixels()) return {};
    if (usableLayer(shape))
        return overlapOf(area, shape.origin, shape.layer.size(), area.corner(), destination.size());
    return overlapOf(area, area.corner(), destination.size(), area.corner(), destination.size());
}

/// Null for a layer that does not exist.
std::uint8_t* pixelAt(const BitmapDesc& layer, Point point) {
    return layer ? layer.pixel(point.x, point.y) : nullptr;
}

/// Turns shape, mask, intensity and coverage map into one weight for each pixel.
class Weigher {
public:
    // Intensity 0 gives the full weight, 20 gives 51 and 100 gives 255. The stroke maximum, used
    // only with a coverage map, turns 0 into 0.01 instead.
    Weigher(const BitmapDesc& shape, const BitmapDesc& destination, const Weighting& weighting)
        : shape_(shape),
          mask_(usableMask(weighting.mask, destination)),
          coverage_(isMasked() ? usableMask(weighting.coverage, destination) : BitmapDesc{}),
          weight_(weighting.intensity == 0 ? kFullWeight
                                           : int(std::clamp(weighting.intensity * 2.55 + 0.5, 1.0, 255.0))),
          strokeMaximum_(std::clamp(weighting.intensity / 100.0, 0.01, 1.0)) {}

    bool isMasked() const { return shape_ || mask_; }
    bool isOpaque() const { return !isMasked() && weight_ == kFullWeight; }

    /// Updates the coverage map. The weights last until the next call.
    const std::uint8_t* weigh(Point inShape, Point inDestination, int count) {
        const MaskRuns masks{.destination = pixelAt(mask_, inDestination), .shape = pixelAt(shape_, inShape)};
        if (coverage_)
            weighStrokeRun(strokeMaximum_, masks, pixelAt(coverage_, inDestination), weights_.data(), count);
        else
            weighRun(weight_, masks, weights_.data(), count);
        return weights_.data();
    }

private:
    // The constructor calls isMasked() to set coverage_, and that reads shape_ and mask_, so these
    // two must stay declared before it.
    BitmapDesc shape_;
    BitmapDesc mask_;
    BitmapDesc coverage_;
    int weight_;
    double strokeMaximum_;
    WeightRun weights_;
};

/// Blends towards the colours `hsvAt(i)`, each with the kept channels of the pixel under it.
template <typename HsvAt>
void blendKeepingHsv(std::uint8_t* pixels, HsvAt hsvAt, const std::uint8_t* weights, int count, int keepHsv) {
    PixelRun mixed;
    for (int i = 0; i < count; ++i) {
        Color mix;
        // A pixel of weight 0 keeps its old bytes whatever the mix holds, so the conversions are
        // left out.
        if (weights[i] != 0) {
            const HsvInt old = rgbToHsvInt(loadColor(pixels + 3 * i, 3));
            const HsvInt given = hsvAt(i);
            mix = hsvToRgbInt({(keepHsv & kKeepHue ? old : given).hue,
                               (keepHsv & kKeepSaturation ? old : given).saturation,
                               (keepHsv & kKeepValue ? old : given).value});
        }
        storeColor(&mixed[3 * i], 3, mix);
    }
    blendRun(pixels, mixed.data(), weights, count, 3);
}

/// The average of the channels is not rounded before it is weighted.
void blendColorIntoGray(std::uint8_t* grays, const std::uint8_t* colors, const std::uint8_t* weights,
                        int count) {
    // With channels 10, 20 and 31, weight 128 and an old gray of 100, this gives (61 × 128 + 300 ×
    // 127) / 765 = 60. Dividing 61 by 3 first would give 59.
    for (int i = 0; i < count; ++i, colors += 3) {
        const int sum = colors[0] + colors[1] + colors[2];
        grays[i] = (sum * weights[i] + 3 * grays[i] * (kFullWeight - weights[i])) / (3 * kFullWeight);
    }
}

// Both layers must have the same depth, since one byte count serves both.
void copyRows(const BitmapDesc& source, const BitmapDesc& destination, const Overlap& overlap) {
    for (int y = 0; y < overlap.size.height; ++y) {
        std::memmove(pixelAt(destination, overlap.to + Point{0, y}),
                     pixelAt(source, overlap.from + Point{0, y}),
                     std::int64_t{overlap.size.width} * source.channels());
    }
}

// Builds the first row once and copies it to the others, so there must be at least one row. Bytes
// beside the overlap stay as they are.
void fillRows(Color color, const BitmapDesc& destination, const Overlap& overlap) {
    std::uint8_t* first = pixelAt(destination, overlap.to);
    fillPixels(first, overlap.size.width, destination.channels(), color);
    for (int y = 1; y < overlap.size.height; ++y) {
        std::memcpy(first + y * destination.bytesPerRow, first,
                    std::int64_t{overlap.size.width} * destination.channels());
    }
}

/// The opacity that `fillColorWeighted` gives a pixel under a coverage map, which it updates. Colour pictures
/// take coarser steps than gray ones.
double coveredOpacity(int shape, std::uint8_t& coverage, double maximum, int channels) {
    // Coverage is relative to the maximum: at a maximum of 0.5, coverage 255 stands for an opacity
    // of 0.5 already reached.
    const double level = coverage * 100 * maximum * 0.01;
    const double had = (channels == 1 ? level : int(level + 0.5)) / 255;
    // The comparison is in whole percent, so a pixel within rounding of the maximum gets no more.
    // It also keeps zero out of the divisions below: from here on maximum is above 0 and had is
    // below 1.
    if (maximum <= 0 || int(had * 100 + 0.5) >= int(maximum * 100)) return 0;

    const int percent = shape * 100 / 255;
    double opacity = channels == 1 ? shape / 255.0 : percent / 100.0;
    // Solves (1 − opacity) × had + opacity = maximum. With a maximum of 0.5 and shape 255 on a
    // fresh pixel, opacity 1 is cut to 0.5 and coverage becomes 255; the next dab then gets 0.
    if ((1 - opacity) * had + opacity > maximum) opacity = (maximum - had) / (1 - had);
    coverage = std::uint8_t(((1 - opacity) * had + opacity) * 255 / maximum + 0.5);
    return opacity;
}

void fillThroughShape(Color color, const BitmapDesc& shape, const BitmapDesc& destination,
                      const Overlap& overlap, const FillOptions& options) {
    const BitmapDesc coverage = usableMask(options.coverage, destination);
    // Matters only beside a coverage map; without one the shape alone sets the opacity.
    const double maximum = std::clamp(options.intensity * 0.01, 0.0, 1.0);
    const int channels = destination.channels();
    // In the order of the bytes in memory, since the loop below pairs paint[c] with byte c of a
    // pixel.
    std::array paint{double(color.blue), double(color.green), double(color.red)};
    // Without a coverage map the average stays a fraction, and the added 0.5 makes the later
    // truncation round at full opacity: 10, 20 and 32 give 21.17, stored as 21.
    if (channels == 1) paint[0] = coverage ? grayValue(color) : (paint[0] + paint[1] + paint[2]) / 3 + 0.5;

    overlap.forEachRun([&](Point from, Point to, int count) {
        const std::uint8_t* strengths = pixelAt(shape, from);
        std::uint8_t* covered = pixelAt(coverage, to);
        std::uint8_t* byte = pixelAt(destination, to);
        for (int i = 0; i < count; ++i) {
            const double opacity =
                covered ? coveredOpacity(strengths[i], covered[i], maximum, channels) : strengths[i] / 255.0;
            for (int c = 0; c < channels; ++c, ++byte)
                *byte = std::uint8_t(opacity * paint[c] + (1 - opacity) * *byte);
        }
    });
}

}  // namespace

bool blitMasked(const BitmapDesc& source, const BitmapDesc& sourceMask, const Rect& from,
                const BitmapDesc& destination, Point to, const Weighting& weighting) {
    if (!source.hasBytePixels() || !destination.hasBytePixels()) return false;
    const Overlap overlap = overlapOf(from, from.corner(), source.size(), to, destination.size());
    if (!overlap) return false;

    const BitmapDesc shape = usableMask(sourceMask, source);
    const bool masked = shape || weighting.mask.isMaskFor(destination);
    const int channels = destination.channels();
    const bool sameDepth = source.channels() == channels;
    const bool keepsHsv = weighting.keepHsv != 0 && sameDepth && channels == 3;
    if (!masked && sameDepth && !keepsHsv) {
        copyRows(source, destination, overlap);
        return true;
    }

    // With no mask on either side the defaults replace the caller's weighting, so the intensity
    // cannot weaken the copy. keepsHsv was settled before and still applies.
    Weigher weigher(shape, destination, masked ? weighting : Weighting{});
    overlap.forEachRun([&](Point inSource, Point inDestination, int count) {
        const std::uint8_t* weights = weigher.weigh(inSource, inDestination, count);
        const std::uint8_t* given = pixelAt(source, inSource);
        std::uint8_t* pixels = pixelAt(destination, inDestination);
        if (keepsHsv) {
            const auto hsvAt = [given](int i) { return rgbToHsvInt(loadColor(given + 3 * i, 3)); };
            blendKeepingHsv(pixels, hsvAt, weights, count, weighting.keepHsv);
        } else if (sameDepth) {
            blendRun(pixels, given, weights, count, channels);
        } else if (channels == 1) {
            blendColorIntoGray(pixels, given, weights, count);
        } else {
            PixelRun colors;
            grayToColor(given, colors.data(), count);
            blendRun(pixels, colors.data(), weights, count, channels);
        }
    });
    return true;
}

bool fillMasked(Color color, const Shape& shape, const BitmapDesc& destination, const Rect& area,
                const Weighting& weighting) {
    const Overlap overlap = overlapOfFill(shape, destination, area);
    if (!overlap) return false;

    const int channels = destination.channels();
    const HsvInt hsv = rgbToHsvInt(color);
    int keepHsv = channels == 3 ? weighting.keepHsv : 0;
    // For a nearly gray colour the saturation bit is cleared and the hue bit set, while the value
    // bit stays: 2 becomes 1, and 6 becomes 5. A keepHsv of 0 is left alone, so a plain fill still
    // paints the gray itself.
    if (keepHsv != 0 && hsv.saturation < kLeastSaturationWithHue) keepHsv = (keepHsv & kKeepValue) | kKeepHue;

    Weigher weigher(usableLayer(shape), destination, weighting);
    if (weigher.isOpaque() && keepHsv == 0) {
        fillRows(color, destination, overlap);
        return true;
    }

    PixelRun colors;
    // Each run reads these colours from the start, so as many as the longest run holds are enough.
    fillPixels(colors.data(), std::min(overlap.size.width, kRunLength), channels, color);
    const auto hsvAt = [hsv](int) { return hsv; };
    overlap.forEachRun([&](Point inShape, Point inDestination, int count) {
        const std::uint8_t* weights = weigher.weigh(inShape, inDestination, count);
        std::uint8_t* pixels = pixelAt(destination, inDestination);
        if (keepHsv != 0)
            blendKeepingHsv(pixels, hsvAt, weights, count, keepHsv);
        else
            blendRun(pixels, colors.data(), weights, count, channels);
    });
    return true;
}

bool fillColorWeighted(Color color, const Shape& shape, const BitmapDesc& destination, const Rect& area,
                       const FillOptions& options) {
    const Overlap overlap = overlapOfFill(shape, destination, area);
    if (!overlap) return false;

    // Without a usable shape the fill is opaque, and the options have no effect.
    if (usableLayer(shape))
        fillThroughShape(color, shape.layer, destination, overlap, options);
    else
        fillRows(color, destination, overlap);
    return true;
}

std::optional<Color> readPixel(const BitmapDesc& bitmap, Point point) {
    if (!bitmap.hasBytePixels() || !bitmap.bounds().contains(point)) return std::nullopt;
    return loadColor(pixelAt(bitmap, point), bitmap.channels());
}

}  // namespace kv
