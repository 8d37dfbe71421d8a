/*
 * Checks colorReplaceBitmap against two per-pixel rules written out here, one that picks pixels by
 * hue and one that picks them by brightness. expectRule chooses the rule, runs the replacement on
 * a copy and compares it with the rule's result mixed by the mask. The comparison is exact, so the
 * order of the floating-point steps in the rules matters at the edges of the window.
 */
#include "picture/color_replace.h"

#include "picture/color_model.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

constexpr double kPerByte = 0.00392156862745098;

Hsv hsvOf(Color color) {
    return rgbToHsv({color.red * kPerByte, color.green * kPerByte, color.blue * kPerByte});
}

Color byColorRule(Color color, const ColorReplacement& change) {
    const Hsv old = hsvOf(color);
    const Hsv search = hsvOf(change.search);
    const Hsv wanted = hsvOf(change.replacement);
    const double tolerance = change.tolerance * 0.00390625;
    // Tolerance counts in 1/256 of the hue circle to each side: 20 gives 28.125 degrees.
    const double low = search.hue - 360 * tolerance;
    const double high = search.hue + 360 * tolerance;
    // The last two conditions carry the window across 0 degrees. Search hue 10 with tolerance 20
    // gives low = -18.125, so hues from 341.875 up match as well. From tolerance 128 on, each hue
    // matches.
    const bool near = tolerance >= 0.5 || (old.hue >= low && old.hue <= high) ||
                      (low < 0 && old.hue >= low + 360) || (high > 360 && old.hue <= high - 360);
    if (!near) return color;
    // Saturation and value move by the difference between the two colours, so shading survives,
    // while the hue is replaced outright.
    const double saturation = std::clamp(old.saturation - search.saturation + wanted.saturation, 0.0, 1.0);
    const double value = std::clamp(old.value - search.value + wanted.value, 0.0, 1.0);
    const Rgb rgb = hsvToRgb({wanted.hue, saturation, change.keepIntensity ? old.value : value});
    return Color::rgb(int(rgb.red * 255), int(rgb.green * 255), int(rgb.blue * 255));
}

Color byGrayRule(Color color, const ColorReplacement& change) {
    const double search = hsvOf(change.search).value;
    const double tolerance = change.tolerance * 0.00390625;
    // The pixel is judged by the mean of its channels, but the search colour by its HSV value,
    // which is its largest channel.
    const double i = (color.red + color.green + color.blue) / 3.0 * kPerByte;
    // With search gray 100 and tolerance 50 the window runs from about 50.2 to 149.8 on the byte
    // scale. Pixels inside shift by one common amount, so replacement gray 180 lifts them by 80.
    if (i < std::max(search - tolerance, 0.0) || i > std::min(search + tolerance, 1.0)) return color;
    return Color::gray(int(std::clamp(i - search + hsvOf(change.replacement).value, 0.0, 1.0) * 255));
}

void expectRule(const Bitmap& source, const ColorReplacement& change, const BitmapDesc& mask) {
    // An 8-bit picture follows the gray rule whatever the flag says.
    const auto rule = source.bitsPerPixel == 8 || change.grayRule ? byGrayRule : byColorRule;
    const Bitmap layer = source.clone();
    colorReplaceBitmap(layer, change, mask);
    EXPECT_TRUE(samePixels(layer, paintedBitmap(source.size(), source.bitsPerPixel, [&](int x, int y) {
                               const Color old = colorAt(source, x, y);
                               const Color next = rule(old, change);
                               // Without a mask the weight is 255, and the mix returns the new
                               // value unchanged.
                               const int m = mask ? *mask.pixel(x, y) : 255;
                               const auto mix = [m](int a, int b) { return (a * m + b * (255 - m)) / 255; };
                               return Color::rgb(mix(next.red, old.red), mix(next.green, old.green),
                                                 mix(next.blue, old.blue));
                           })));
}

TEST(ColorReplace, FollowsTheRulesWithAndWithoutMask) {
    const ColorReplacement changes[] = {
        {Color::rgb(60, 200, 90), Color::rgb(230, 140, 40), 40},
        {Color::rgb(240, 40, 0), Color::rgb(10, 20, 90), 20, true},  // the window wraps below 0°
        {Color::rgb(90, 10, 30), kWhite, 60},                        // and above 360°
        {Color::gray(33), Color::rgb(0, 255, 0), 0, true},
        {Color::rgb(255, 0, 255), Color::rgb(3, 2, 1), 128},
        {Color::gray(100), Color::gray(180), 50, false, true}};
    const Bitmap mask = randomBitmap(1031, 20, 8, 2);
    for (const ColorReplacement& change : changes) {
        for (const int depth : {8, 24}) {
            const Bitmap source = randomBitmap(mask.width, mask.height, depth);
            expectRule(source, change, {});
            expectRule(source, change, mask);
        }
    }
}

TEST(ColorReplace, RoundingDecidesForEachColourAtTheEdgeOfTheWindow) {
    // Each row has one hue but for rounding, the search colour's among them.
    const Bitmap source =
        paintedBitmap({200, 50}, 24, [](int x, int y) { return Color::rgb(x + 48, x + y, x); });
    // Rows 0 to 48 have hue 60 * y / 48, and the search colour sits at x = 100, y = 9, hue 11.25.
    // Tolerance 8 is also 11.25 degrees, which puts the window's edges right on rows 0 and 18.
    // Tolerance 0 leaves just row 9, where both edges meet.
    for (const int tolerance : {0, 8})
        expectRule(source, {Color::rgb(148, 109, 100), Color::rgb(0, 0, 255), tolerance}, {});
}

}  // namespace
}  // namespace kv
