/*
 * Renders brushes into a 150 by 150 bitmap and compares them with shapes painted from simple
 * geometry around a fixed centre. An 8-bit target receives the brush strength, 0 outside the
 * shape, while a 24-bit target receives a preview picture. Hard discs and blocks are compared
 * whole, soft brushes at sample distances.
 */
#include "picture/brush_shape.h"

#include "support/bitmaps.h"

namespace kv::test {
namespace {

constexpr Point kCentre{75, 75};

/// Drawn over noise, which must not show through.
Bitmap rendered(const BrushParams& brush, int bitsPerPixel = 8) {
    Bitmap target = randomBitmap(150, 150, bitsPerPixel);
    renderShape(target, brush);
    return target;
}

Bitmap shapeWith(int level, const std::function<bool(Point)>& isInside) {
    return paintedBitmap({150, 150}, 8, [&](int x, int y) {
        return Color::gray(isInside({x, y}) ? level : 0);
    });
}

TEST(BrushShape, HardBrushesAreSolidDiscsAndBlocks) {
    EXPECT_TRUE(samePixels(rendered({.size = 25}), shapeWith(255, [](Point point) {
                               const auto [dx, dy] = point - kCentre;
                               // Radius 12.5 reaches 12 pixels each way along an axis, 25 in all;
                               // at 13, 169 exceeds 156.25.
                               return dx * dx + dy * dy <= 12.5 * 12.5;
                           })));

    // The even square grows by one pixel: size 4 covers 73 to 77. Round brushes of size 2, 1 and 0
    // become plain blocks, with the gradient ignored at size 2 and one pixel still marked at size
    // 0. Half opacity is 128 for the square but 127 for these.
    const std::tuple<BrushParams, Rect, int> blocks[] = {
        {{.form = BrushForm::Square, .size = 99}, {26, 26, 125, 125}, 255},
        {{.form = BrushForm::Square, .size = 4, .opacity = 50}, {73, 73, 78, 78}, 128},
        {{.size = 2, .opacity = 50, .gradient = 100}, {75, 75, 77, 77}, 127},
        {{.size = 1, .opacity = 50}, {75, 75, 76, 76}, 127},
        {{.size = 0, .opacity = 50}, {75, 75, 76, 76}, 127},
    };
    for (const auto& [brush, block, level] : blocks) {
        const Bitmap expected =
            shapeWith(level, [area = block](Point point) { return area.contains(point); });
        EXPECT_TRUE(samePixels(rendered(brush), expected)) << "size " << brush.size;
    }
}

TEST(BrushShape, TheGradientFallsEvenlyToTheRimAndThePreviewShowsItDarkOnBlue) {
    const BrushParams soft{.size = 20, .gradient = 100};
    const Bitmap shape = rendered(soft);
    const Bitmap preview = rendered(soft, 24);
    // The radius is 10, so strength is 255 * (1 - distance / 10), rounded: distance 1 gives 229.5,
    // hence 230.
    for (const auto& [distance, strength] : {std::pair{0, 255}, {1, 230}, {5, 128}, {9, 26}}) {
        EXPECT_EQ(*shape.pixel(75 + distance, 75), strength);
        EXPECT_EQ(colorAt(preview, 75, 75 - distance), Color::gray(255 - strength));
    }
    // Column 86 lies 11 pixels from the centre, beyond the radius of 10, so the preview shows its
    // background.
    EXPECT_EQ(colorAt(preview, 86, 75), Color::rgb(0, 0, 255));
}

}  // namespace
}  // namespace kv::test
