/*
 * Builds the palettes that belong to the picture kinds and searches a palette for the entry at the
 * least Euclidean distance from a colour.
 */
#include "picture/palette.h"

#include <cmath>

namespace kv {

Palette Palette::blackWhite() {
    return {{kWhite, kBlack}, 2};
}

Palette Palette::grayRamp() {
    Palette palette{.count = 256};
    for (int i = 0; i < palette.count; ++i) palette.entries[i] = Color::gray(i);
    return palette;
}

Palette Palette::cube() {
    constexpr int kStep = 51;
    Palette palette{.count = 216};
    // The index is taken apart as a base-6 number: 137 has the digits 3, 4 and 5, so it becomes
    // (153, 204, 255).
    for (int i = 0; i < palette.count; ++i)
        palette.entries[i] = Color::rgb(i / 36 * kStep, i / 6 % 6 * kStep, i % 6 * kStep);
    return palette;
}

Palette Palette::defaultFor(PicKind kind) {
    switch (kind) {
        case PicKind::BlackWhite: return blackWhite();
        case PicKind::Gray8: return grayRamp();
        case PicKind::Color8: return cube();
        default: return {};
    }
}

int nearestPaletteIndex(Color color, const Palette& palette) {
    int best = -1;
    double bestDistance = 0;
    // The bound keeps a `count` above 256 from reading past the array.
    for (int i = 0; i < std::min(palette.count, 256); ++i) {
        const Color entry = palette.entries[i];
        const double red = color.red - entry.red;
        const double green = color.green - entry.green;
        const double blue = color.blue - entry.blue;
        const double inPlane = std::sqrt(red * red + green * green);
        const double distance = std::sqrt(inPlane * inPlane + blue * blue);
        // The first entry is taken at any distance, and ties keep the lower index. After an entry
        // at 10.9, stored as 10, one at 10.5 loses and one at 9.9 wins.
        if (best < 0 || distance < bestDistance) {
            best = i;
            // Truncated: a later entry has to be nearer by a whole step to win.
            bestDistance = std::trunc(distance);
        }
    }
    return best;
}

}  // namespace kv
