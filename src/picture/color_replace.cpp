#include "picture/color_replace.h"

#include <cmath>
#include <optional>
#include <vector>

#include "picture/color_model.h"
#include "picture/gamma.h"

namespace kv {
namespace {

// A product, not a division: some bytes come back from the scale 0 to 1 one level darker.
constexpr double kPerByte = 1.0 / 255;

Hsv hsvOf(Color color) {
    return rgbToHsv({color.red * kPerByte, color.green * kPerByte, color.blue * kPerByte});
}

double shifted(double value, double from, double to) {
    return std::clamp(value - from + to, 0.0, 1.0);
}

/// Both ends are inside.
struct Interval {
    double low = 0;
    double high = 0;

    bool contains(double value) const { return value >= low && value <= high; }
    double distanceToEnd(double value) const {
        return std::min(std::abs(value - low), std::abs(value - high));
    }
};

/// Moves the grays that are near the search colour's brightness.
class GrayRule {
public:
    explicit GrayRule(const ColorReplacement& change)
        : search_(hsvOf(change.search).value),
          replacement_(hsvOf(change.replacement).value),
          window_{search_ - change.tolerance / 256.0, search_ + change.tolerance / 256.0} {}

    LookupTable table() const {
        LookupTable table;
        for (int value = 0; value < 256; ++value) table[value] = replaced(value).value_or(value);
        return table;
    }

    Color operator()(Color color) const {
        const std::optional<std::uint8_t> gray = replaced((color.red + color.green + color.blue) / 3.0);
        return gray ? Color::gray(*gray) : color;
    }

private:
    std::optional<std::uint8_t> replaced(double gray) const {
        const double intensity = gray * kPerByte;
        if (!window_.contains(intensity)) return {};
        return std::uint8_t(shifted(intensity, search_, replacement_) * 255);
    }

    double search_;
    double replacement_;
    Interval window_;
};

/// Tells whether a colour's hue is near another hue.
///
/// Rounding aside, a hue depends only on the differences between the channels, so an answer is kept for all
/// colours with the same differences, unless it is so close that rounding could turn it.
class HueWindow {
public:
    HueWindow(double hue, int tolerance) : answers_(kDifferences * kDifferences) {
        const double reach = 360 * (tolerance / 256.0);
        main_ = reach >= 180 ? Interval{0, 360} : Interval{hue - reach, hue + reach};
        wrapped_ = main_.low < 0      ? Interval{main_.low + 360, 360}
                   : main_.high > 360 ? Interval{0, main_.high - 360}
                                      : main_;
    }

    bool contains(Color color) {
        Answer& answer =
            answers_[(color.red - color.green + 255) * kDifferences + color.green - color.blue + 255];
        return answer == Answer::Unknown ? decide(color, answer) : answer == Answer::Inside;
    }

private:
    enum class Answer : std::uint8_t { Unknown, Inside, Outside };
    static constexpr int kDifferences = 2 * 255 + 1;

    bool decide(Color color, Answer& answer) const {
        constexpr double kBeyondRounding = 1e-6;
        const double hue = hsvOf(color).hue;
        const bool inside = main_.contains(hue) || wrapped_.contains(hue);
        if (std::min(main_.distanceToEnd(hue), wrapped_.distanceToEnd(hue)) > kBeyondRounding)
            answer = inside ? Answer::Inside : Answer::Outside;
        return inside;
    }

    Interval main_;
    /// The part of the window on the other side of 0°.
    Interval wrapped_;
    std::vector<Answer> answers_;
};

/// Gives the colours near the search colour's hue the replacement's hue.
class ColorRule {
public:
    explicit ColorRule(const ColorReplacement& change)
        : window_(hsvOf(change.search).hue, change.tolerance), results_(256 * 256) {
        const Hsv search = hsvOf(change.search);
        const Hsv replacement = hsvOf(change.replacement);
        for (int max = 0; max < 256; ++max) {
            for (int min = 0; min <= max; ++min) {
                const Hsv old = hsvOf(Color::rgb(max, min, min));
                const Rgb rgb = hsvToRgb(
                    {replacement.hue, shifted(old.saturation, search.saturation, replacement.saturation),
                     change.keepIntensity ? old.value : shifted(old.value, search.value, replacement.value)});
                results_[256 * max + min] =
                    Color::rgb(int(rgb.red * 255), int(rgb.green * 255), int(rgb.blue * 255));
            }
        }
    }

    Color operator()(Color color) {
        if (!window_.contains(color)) return color;
        const int max = std::max(std::max(color.red, color.green), color.blue);
        const int min = std::min(std::min(color.red, color.green), color.blue);
        return results_[256 * max + min];
    }

private:
    HueWindow window_;
    /// By the largest and the smallest channel, which are all that saturation and brightness depend on.
    std::vector<Color> results_;
};

template <typename Rule>
void replaceRun(Rule& rule, const std::uint8_t* from, std::uint8_t* to, int count) {
    for (int i = 0; i < count; ++i, from += 3, to += 3) storeColor(to, 3, rule(loadColor(from, 3)));
}

template <typename Rule>
void replacePixels(const BitmapDesc& layer, const BitmapDesc& mask, Rule rule) {
    for (int y = 0; y < layer.height; ++y) {
        if (!mask.isMaskFor(layer)) {
            replaceRun(rule, layer.row(y), layer.row(y), layer.width);
            continue;
        }
        forEachRun(layer.width, [&](int x, int count) {
            PixelRun replaced;
            replaceRun(rule, layer.pixel(x, y), replaced.data(), count);
            blendRun(layer.pixel(x, y), replaced.data(), mask.pixel(x, y), count, 3);
        });
    }
}

}  // namespace

void colorReplaceBitmap(const BitmapDesc& layer, const ColorReplacement& change, const BitmapDesc& mask) {
    if (!layer.hasBytePixels()) return;
    if (layer.bitsPerPixel == 8) {
        applyLookupTable(GrayRule(change).table(), layer, mask);
    } else if (change.grayRule) {
        replacePixels(layer, mask, GrayRule(change));
    } else {
        replacePixels(layer, mask, ColorRule(change));
    }
}

}  // namespace kv
