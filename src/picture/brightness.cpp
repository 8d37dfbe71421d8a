/*
 * Changes brightness and contrast in place through lookup tables, so the floating-point work is
 * done per byte value and not per pixel. Without a fitting mask, one table serves the whole layer.
 * With one, a table is built for each of the 256 mask weights, and every pixel goes through the
 * table its mask byte selects.
 */
#include "picture/brightness.h"

#include <vector>

#include "picture/gamma.h"

namespace kv {
namespace {

/// Not truncated: the mask blends the exact value.
double stretched(int value, int contrast) {
    // A contrast of 50 gives 1.5: 100 lies 27 below 127 and moves to 86.5. At −100 the factor is
    // 0, which leaves only 127 and 128.
    const double factor = 1 + contrast * 0.01;
    const auto distance = [factor](int steps) { return std::clamp(steps * factor, 0.0, 127.0); };
    return value <= 127 ? 127 - distance(127 - value) : 128 + distance(value - 128);
}

LookupTable curve(BrightnessContrast change) {
    LookupTable table;
    for (int value = 0; value < 256; ++value)
        table[value] =
            std::uint8_t(stretched(std::clamp(value + change.brightness, 0, 255), change.contrast));
    return table;
}

LookupTable weightedCurve(BrightnessContrast change, int weight) {
    LookupTable table;
    for (int value = 0; value < 256; ++value) {
        // The weight scales the brightness here and blends in the contrast below; at weight 0,
        // `lit` equals `value`.
        const int lit = std::clamp((weight * change.brightness + 255 * value) / 255, 0, 255);
        const double sum = weight * stretched(lit, change.contrast) + (255 - weight) * lit;
        table[value] = std::uint8_t(sum * (1.0 / 255));
    }
    return table;
}

template <int Channels>
void applyCurves(const LookupTable* curves, const std::uint8_t* weights, std::uint8_t* pixel, int width) {
    for (int x = 0; x < width; ++x, pixel += Channels) {
        const LookupTable& table = curves[weights[x]];
        for (int c = 0; c < Channels; ++c) pixel[c] = table[pixel[c]];
    }
}

}  // namespace

void brightnessContrastBitmap(const BitmapDesc& layer, BrightnessContrast change, const BitmapDesc& mask) {
    if (!layer.hasBytePixels()) return;
    // A mask that does not fit is ignored: the whole layer changes at full strength.
    if (!mask.isMaskFor(layer)) {
        applyLookupTable(curve(change), layer);
        return;
    }
    std::vector<LookupTable> curves(256);
    for (int weight = 0; weight < 256; ++weight) curves[weight] = weightedCurve(change, weight);
    withChannels(layer, [&](auto channels) {
        for (int y = 0; y < layer.height; ++y)
            applyCurves<channels>(curves.data(), mask.row(y), layer.row(y), layer.width);
    });
}

}  // namespace kv
