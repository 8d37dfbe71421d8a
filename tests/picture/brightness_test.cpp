/*
 * Compares brightnessContrastBitmap, which edits a bitmap in place, with a formula worked out per
 * pixel. The test bitmaps give each column a colour and each row a mask weight, so one picture
 * pairs the bytes with the weights. Zero changes and 1-bit pictures must come out untouched.
 */
#include "picture/brightness.h"

#include <optional>

#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

int plainCurve(int p, BrightnessContrast change, std::optional<int> m) {
    const auto [b, c] = change;
    const double factor = c < 0 ? 1 - std::abs(c) * 0.01 : 1 + c * 0.01;
    // Brightness is blended by weight before clamping, so p + b may pass 255 here: p 200, b 100
    // and m 128 give 63800 / 255 = 250.
    const int v = std::clamp(m ? (*m * (p + b) + (255 - *m) * p) / 255 : p + b, 0, 255);
    // Contrast scales the distance from the middle within each half, so dark values stay at or
    // below 127 and light ones at or above 128. With c 25, v 100 becomes 127 - 27 * 1.25 = 93.25,
    // returned as 93 without a weight.
    const double r = v <= 127 ? 127 - std::clamp((127 - v) * factor, 0.0, 127.0)
                              : 128 + std::clamp((v - 128) * factor, 0.0, 127.0);
    // The weight is applied a second time, now mixing the contrast result with v.
    return int(m ? (*m * r + (255 - *m) * v) * 0.00392156862745098 : r);
}

Bitmap everyByte(int depth) {
    return paintedBitmap({257, 256}, depth, [](int x, int) { return Color::rgb(x + 99, 255 - x, x); });
}

Bitmap everyWeight() {
    return paintedBitmap({257, 256}, 8, [](int, int y) { return Color::gray(y); });
}

TEST(Brightness, EveryByteFollowsTheCurveUnderEveryWeight) {
    for (const BrightnessContrast change :
         {BrightnessContrast{100, -100}, {-100, 100}, {-25, -37}, {13, 25}}) {
        for (const int depth : {8, 24}) {
            for (const Bitmap& mask : {Bitmap(), everyWeight()}) {
                const Bitmap layer = everyByte(depth);
                // Must be computed before the call below, which overwrites the layer's pixels.
                const Bitmap expected = paintedBitmap(layer.size(), depth, [&](int x, int y) {
                    const auto curve = [&](int p) {
                        return plainCurve(p, change, mask ? std::optional(y) : std::nullopt);
                    };
                    const Color old = colorAt(layer, x, y);
                    return Color::rgb(curve(old.red), curve(old.green), curve(old.blue));
                });
                brightnessContrastBitmap(layer, change, mask);
                EXPECT_TRUE(samePixels(layer, expected));
            }
        }
    }
}

TEST(Brightness, NothingChangesAtZeroOrInBlackAndWhite) {
    const Bitmap layer = everyByte(24);
    brightnessContrastBitmap(layer, {});
    brightnessContrastBitmap(layer, {}, everyWeight());
    EXPECT_TRUE(samePixels(layer, everyByte(24)));

    const Bitmap bits = randomBitmap(9, 9, 1);
    brightnessContrastBitmap(bits, {.brightness = 100});
    EXPECT_TRUE(samePixels(bits, randomBitmap(9, 9, 1)));
}

}  // namespace
}  // namespace kv
