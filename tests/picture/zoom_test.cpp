/*
 * Checks enlarging, reducing and free scaling of a source rectangle into a display rectangle.
 * Accepted calls are compared with a pixel formula, and refused ones must return false and leave
 * the display as it was. The sizes of both rectangles have to agree with the factor, except in
 * scaleRect, which takes its factors from them.
 */
#include "picture/zoom.h"

#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::randomBitmap;
using test::samePixels;

TEST(Zoom, EnlargingWritesOnlyItsRectangle) {
    const Bitmap source = randomBitmap(5, 4, 24);
    const Bitmap before = randomBitmap(16, 12, 24, 2);
    const Bitmap display = before.clone();
    const Rect to{2, 1, 14, 9};
    ASSERT_TRUE(renderEnlargedWithMask({.picture = source}, {1, 2, 4, 4}, display, to, 4));
    for (int y = 0; y < display.height; ++y) {
        for (int x = 0; x < display.width; ++x) {
            // The target is 12 by 8, four times the 3 by 2 source pixels. Display column 13 shows
            // source column 1 + 11 / 4 = 3, and pixels outside the rectangle keep their old
            // colour.
            EXPECT_EQ(colorAt(display, x, y), to.contains({x, y})
                                                  ? colorAt(source, 1 + (x - 2) / 4, 2 + (y - 1) / 4)
                                                  : colorAt(before, x, y));
        }
    }
}

TEST(Zoom, WrongSizesDepthsAndFactorsDrawNothing) {
    const Bitmap bits = randomBitmap(12, 12, 1);
    const Bitmap gray = randomBitmap(12, 12, 8);
    const Bitmap color = randomBitmap(12, 12, 24);
    const Bitmap display = randomBitmap(12, 12, 24, 2);
    const Rect all = display.bounds();
    // 3 by 2 pixels enlarged four times need 12 by 8, not 12 by 9.
    EXPECT_FALSE(renderEnlargedWithMask({.picture = color}, {0, 0, 3, 2}, display, {0, 0, 12, 9}, 4));
    EXPECT_FALSE(renderEnlargedWithMask({.picture = color}, {10, 0, 13, 3}, display, all, 4));
    EXPECT_FALSE(renderEnlargedWithMask({.picture = color}, all, display, all, 0));
    EXPECT_FALSE(renderReducedWithMask({.picture = color}, all, display, all, 1));
    // The sizes fit, 12 by 12 halved to 6 by 6; only the start at column -2 is wrong.
    EXPECT_FALSE(renderReducedWithMask({.picture = color}, {-2, 0, 10, 12}, display, {0, 0, 6, 6}, 2));
    EXPECT_FALSE(renderEnlargedWithMask({.picture = bits}, all, display, all, 1));
    EXPECT_FALSE(renderEnlargedWithMask({.picture = color}, all, gray, all, 1));
    EXPECT_FALSE(scaleRect(color, {0, 0, 13, 12}, display, all));
    EXPECT_FALSE(scaleRect(color, {}, display, all));
    // randomBitmap gives the same pixels for the same arguments, so a fresh one shows whether any
    // refused call drew something.
    EXPECT_TRUE(samePixels(display, randomBitmap(12, 12, 24, 2)));

    // A 1-bit picture, refused for enlarging above, can be reduced into an 8-bit display.
    EXPECT_TRUE(renderReducedWithMask({.picture = bits}, all, gray, {0, 0, 6, 6}, 2));
}

TEST(Zoom, ScalingPicksPixelsAndConvertsDepths) {
    for (const auto& [fromDepth, toDepth] : {std::pair{8, 8}, {8, 24}, {24, 8}, {24, 24}}) {
        const Bitmap source = randomBitmap(20, 9, fromDepth);
        const Bitmap destination = Bitmap::create(9, 13, toDepth);
        ASSERT_TRUE(scaleRect(source, {2, 1, 19, 6}, destination, {1, 2, 8, 13}));
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 7; ++x) {
                // Whole-number division picks the pixel: the last of 7 columns takes 2 + 6 * 17 /
                // 7 = 16, so source columns 17 and 18 of the rectangle are not used.
                const Color picked = colorAt(source, 2 + x * 17 / 7, 1 + y * 5 / 11);
                EXPECT_EQ(colorAt(destination, 1 + x, 2 + y),
                          toDepth == 8 ? Color::gray(grayValue(picked)) : picked);
            }
        }
    }
}

}  // namespace
}  // namespace kv
