/*
 * Checks the RGB and HSV conversions in both directions, in an integer form and a floating form.
 * The integer form is held to exact table values, the floating form mainly to a round trip within
 * 1e-12.
 */
#include "picture/color_model.h"

#include "support/bitmaps.h"

namespace kv {
namespace {

TEST(ColorModel, IntegerFormGivesTheKnownValues) {
    // Hue is in tenths of a degree, saturation and value in thousandths. For (51, 153, 255) the
    // spread is 204, so saturation is 204 / 255 = 0.8 and hue 240 - 30 = 210 degrees.
    const std::pair<Color, HsvInt> cases[] = {
        {Color::rgb(255, 0, 0), {0, 1000, 1000}},      {Color::rgb(255, 255, 0), {600, 1000, 1000}},
        {Color::rgb(0, 255, 0), {1200, 1000, 1000}},   {Color::rgb(0, 0, 255), {2400, 1000, 1000}},
        {Color::rgb(255, 0, 255), {3000, 1000, 1000}}, {Color::rgb(1, 0, 0), {0, 1000, 3}},
        {Color::rgb(51, 153, 255), {2100, 800, 1000}}, {kBlack, {0, 0, 0}},
    };
    for (const auto& [color, hsv] : cases) {
        EXPECT_EQ(rgbToHsvInt(color), hsv) << testing::PrintToString(color);
        EXPECT_EQ(hsvToRgbInt(hsv), color);
    }
    EXPECT_EQ(hsvToRgbInt({3600, 1000, 1000}), Color::rgb(255, 0, 0));
}

TEST(ColorModel, AGrayComesBackTruncated) {
    // Both directions cut off the fraction: 128 * 1000 / 255 = 501.96 becomes 501, and 501 * 255 /
    // 1000 = 127.755 becomes 127.
    EXPECT_EQ(rgbToHsvInt(Color::gray(128)), (HsvInt{0, 0, 501}));
    EXPECT_EQ(hsvToRgbInt({0, 0, 501}), Color::gray(127));
}

TEST(ColorModel, FloatingFormComesBackInEverySector) {
    for (int i = 0; i < 6 * 6 * 6; ++i) {
        // The base 6 digits of i choose the levels, and the steps differ so that two channels are
        // equal only at 0: i = 100 has digits 2, 4, 4 and gives (102, 188, 200).
        const Rgb color = Rgb::of(Color::rgb(i / 36 * 51, i / 6 % 6 * 47, i % 6 * 50));
        const Rgb back = hsvToRgb(rgbToHsv(color));
        EXPECT_NEAR(back.red, color.red, 1e-12);
        EXPECT_NEAR(back.green, color.green, 1e-12);
        EXPECT_NEAR(back.blue, color.blue, 1e-12);
    }
    EXPECT_EQ(rgbToHsv({0.5, 0.5, 0.5}), (Hsv{0, 0, 0.5}));
    EXPECT_EQ(rgbToHsv({1, 0, 0.5}), (Hsv{330, 1, 1}));
    EXPECT_EQ(hsvToRgb({360, 1, 1}), hsvToRgb({0, 1, 1}));
}

}  // namespace
}  // namespace kv
