#pragma once

#include <algorithm>
#include <array>

#include "platform/geometry.h"

namespace kv {

/// Three channels in one common scale, usually 0 to 1.
struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// The colour in the scale 0 to 1.
    static constexpr Rgb of(Color color) {
        return {color.red / 255.0, color.green / 255.0, color.blue / 255.0};
    }

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

/// Hue in degrees below 360, saturation 0 to 1, value in the scale of the channels.
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;

    friend constexpr bool operator==(const Hsv&, const Hsv&) = default;
};

/// Hue in tenths of a degree, saturation and value in thousandths.
struct HsvInt {
    static constexpr int kFullCircle = 3600;
    static constexpr int kFull = 1000;

    int hue = 0;
    int saturation = 0;
    int value = 0;

    friend constexpr bool operator==(const HsvInt&, const HsvInt&) = default;
};

/// The channels of a hue in one of the six sectors of the colour circle: one is at the top, one at the
/// bottom, and the third falls or rises across the sector. Black for any other sector.
template <typename T>
constexpr std::array<T, 3> sectorChannels(int sector, T top, T bottom, T falling, T rising) {
    switch (sector) {
        case 0: return {top, rising, bottom};
        case 1: return {falling, top, bottom};
        case 2: return {bottom, top, rising};
        case 3: return {bottom, falling, top};
        case 4: return {rising, bottom, top};
        case 5: return {top, bottom, falling};
        default: return {};
    }
}

constexpr Hsv rgbToHsv(const Rgb& color) {
    const auto [red, green, blue] = color;
    const double max = std::max({red, green, blue});
    const double range = max - std::min({red, green, blue});
    const double saturation = max != 0 ? range / max : 0;
    if (saturation == 0) return {0, 0, max};

    const double sector = red == max     ? (green - blue) / range
                          : green == max ? (blue - red) / range + 2
                                         : (red - green) / range + 4;
    const double hue = sector * 60;
    return {hue < 0 ? hue + 360 : hue, saturation, max};
}

/// A hue outside 0 to 360 gives black.
constexpr Rgb hsvToRgb(const Hsv& color) {
    const auto [hue, saturation, value] = color;
    if (saturation == 0) return {value, value, value};
    if (!(hue >= 0 && hue <= 360)) return {};

    const double position = hue == 360 ? 0 : hue * (1.0 / 60);
    const int sector = int(position);
    const double fraction = position - sector;
    const auto [red, green, blue] =
        sectorChannels(sector, value, value * (1 - saturation), value * (1 - saturation * fraction),
                       value * (1 - saturation * (1 - fraction)));
    return {red, green, blue};
}

constexpr HsvInt rgbToHsvInt(Color color) {
    const int red = color.red * HsvInt::kFull / 255;
    const int green = color.green * HsvInt::kFull / 255;
    const int blue = color.blue * HsvInt::kFull / 255;
    const int max = std::max({red, green, blue});
    const int range = max - std::min({red, green, blue});
    if (range == 0) return {0, 0, max};

    const int sector = red == max     ? (green - blue) * 100 / range
                       : green == max ? (blue - red) * 100 / range + 200
                                      : (red - green) * 100 / range + 400;
    const int hue = sector * 6;
    return {hue < 0 ? hue + HsvInt::kFullCircle : hue, range * HsvInt::kFull / max, max};
}

/// Grays are truncated where colours are rounded, so a gray may come back from `rgbToHsvInt` one level
/// darker. A hue outside the circle gives black.
constexpr Color hsvToRgbInt(const HsvInt& color) {
    constexpr int kFull = HsvInt::kFull;
    const auto [hue, saturation, value] = color;
    const int scaled = value * 255;
    if (saturation == 0) return Color::gray(scaled / kFull);
    if (hue < 0) return kBlack;

    const int position = hue == HsvInt::kFullCircle ? 0 : hue * 10 / 6;
    const int fraction = position % kFull;
    const auto lowered = [scaled](int by) { return (scaled * (kFull - by) + 500000) / 1000000; };
    const auto [red, green, blue] = sectorChannels(
        position / kFull, int(scaled * 0.001 + 0.5), lowered(saturation),
        lowered(saturation * fraction / kFull), lowered((kFull - fraction) * saturation / kFull));
    return Color::rgb(red, green, blue);
}

}  // namespace kv
