/*
 * Turns a gamma value into a table with one output byte for each input level, then maps a bitmap's
 * channels through it in place, so the power is computed once per level and not once per pixel.
 */
#include "picture/gamma.h"

#include <cmath>

namespace kv {

LookupTable buildGammaTable(double gamma) {
    LookupTable table;
    for (int i = 0; i < int(table.size()); ++i) {
        double level = i / 255.0;
        // Zero must not reach the division. With gamma 2, level 64 becomes 255 × √(64 / 255) + 0.5
        // = 128.25, stored as 128.
        if (gamma != 0 && gamma != 1) level = std::pow(level, 1 / gamma);
        table[i] = std::uint8_t(std::min(255.0, 255 * level + 0.5));
    }
    return table;
}

bool applyLookupTable(const LookupTable& table, const BitmapDesc& bitmap, const BitmapDesc& mask) {
    if (!bitmap.hasBytePixels()) return false;
    const int channels = bitmap.channels();
    const bool masked = mask.isMaskFor(bitmap);
    for (int y = 0; y < bitmap.height; ++y) {
        if (!masked) {
            lookUpBytes(table, bitmap.row(y), bitmap.row(y), std::int64_t{bitmap.width} * channels);
            continue;
        }
        // The mapped run is kept apart from the bitmap, because blending still needs the old
        // pixels.
        forEachRun(bitmap.width, [&](int x, int count) {
            PixelRun mapped;
            lookUpBytes(table, bitmap.pixel(x, y), mapped.data(), count * channels);
            blendRun(bitmap.pixel(x, y), mapped.data(), mask.pixel(x, y), count, channels);
        });
    }
    return true;
}

bool applyGammaToBitmap(double gamma, const BitmapDesc& bitmap) {
    return applyLookupTable(buildGammaTable(gamma), bitmap);
}

}  // namespace kv
