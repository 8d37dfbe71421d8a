/*
 * Checks rotation and mirroring against pictures painted one pixel at a time from a formula.
 * Quarter turns are compared with an exact exchange of coordinates, other angles with
 * plainlyRotated, which looks up the source of every target pixel. The point and bounds functions
 * are pinned down first with worked values, and the reference itself relies on rotatedBounds for
 * its size and position. Mirroring works in place and is partly checked through a turn by 180
 * degrees.
 */
#include "picture/rotate.h"

#include <climits>
#include <cmath>

#include "support/bitmaps.h"
#include "support/instruction_sets.h"

namespace kv {
namespace {

using test::colorAt;
using test::onEveryTarget;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

constexpr Color kBackground = Color::rgb(100, 150, 200);

// Goes backwards, from each target pixel to the source by the opposite angle, so that every pixel
// gets exactly one colour and no holes appear.
Bitmap plainlyRotated(const BitmapDesc& source, int degrees) {
    // This is 1/180 times pi to ten digits. The coordinates are cut to whole numbers below, so a
    // slightly different angle can pick another pixel.
    const double radians = degrees * 0.005555555555555555 * 3.141592654;
    const Point centre{source.width / 2, source.height / 2};
    const Rect box = rotatedBounds(source.bounds(), radians, centre);
    const double cos = std::cos(-radians);
    const double sin = std::sin(-radians);
    const int depth = source.bitsPerPixel;
    // In 8 bits the expected background is the red channel of kBackground, 100, and not a weighted
    // gray; in 1 bit it is black.
    const Color background = depth == 24 ? kBackground : depth == 8 ? Color::gray(100) : kBlack;
    return paintedBitmap(box.size(), depth, [&](int x, int y) {
        // The box can start left of or below the source, so its corner is added before the offset
        // from the centre is taken.
        const Point d = Point{x, y} + box.corner() - centre;
        const Point from = centre + Point{int(cos * d.x - sin * d.y), int(sin * d.x + cos * d.y)};
        return source.bounds().contains(from) ? colorAt(source, from.x, from.y) : background;
    });
}

TEST(Rotate, PointsTurnCounterClockwiseAndAreTruncatedTowardTheCentre) {
    EXPECT_EQ(rotatePoint({20, 10}, toRadians(45), {10, 10}), (Point{17, 17}));
    // The offset (-10, 0) turns to about (-7.07, -7.07) and is cut to -7, which gives 3; rounding
    // down would give 2.
    EXPECT_EQ(rotatePoint({0, 10}, toRadians(45), {10, 10}), (Point{3, 3}));
    EXPECT_EQ(rotatedBounds({0, 0, 100, 100}, toRadians(45), {50, 50}), (Rect{-20, -20, 120, 120}));
    // At one degree a corner moves from 50 to about 50.86 away from the centre, which is cut to
    // 50, so the bounds do not grow.
    EXPECT_EQ(rotatedBounds({0, 0, 100, 100}, toRadians(1), {50, 50}), (Rect{0, 0, 100, 100}));
    // The turned y is about 3.04 billion, beyond the range of int, and has to stop at INT_MAX.
    EXPECT_EQ(rotatePoint({INT_MAX, INT_MAX}, toRadians(45), {-10, -10}).y, INT_MAX);
}

TEST(Rotate, QuarterTurnsMoveEveryPixelExactly) {
    for (const Size size : {Size{1, 1}, {141, 67}, {30000, 1}}) {
        for (const int depth : {1, 8, 24}) {
            const Bitmap source = randomBitmap(size.width, size.height, depth);
            Bitmap expected = source;
            for (const int degrees : {90, 180, 270, 360}) {
                // Each pass turns the previous expectation by one more quarter. The lambda reads
                // the old bitmap while the new one is painted, and the assignment comes only after
                // that.
                expected = paintedBitmap({expected.height, expected.width}, depth, [&](int x, int y) {
                    return colorAt(expected, y, expected.height - 1 - x);
                });
                EXPECT_TRUE(samePixels(rotateBitmap(source, degrees, kBackground), expected)) << degrees;
                // Two whole turns less must change nothing, so 90 is also tried as -630.
                EXPECT_TRUE(samePixels(rotateBitmap(source, degrees - 720, kBackground), expected))
                    << degrees;
            }
        }
    }
}

TEST(Rotate, OtherAnglesTakeTheNearestPixelOrTheBackground) {
    for (const Size size : {Size{301, 222}, {1, 200}}) {
        for (const int depth : {1, 8, 24}) {
            const Bitmap source = randomBitmap(size.width, size.height, depth);
            for (const int degrees : {1, 30, 45, -60, 135, 359})
                EXPECT_TRUE(
                    samePixels(rotateBitmap(source, degrees, kBackground), plainlyRotated(source, degrees)))
                    << degrees;
        }
    }
}

// Cut toward the centre, the corners of a single pixel can fall together: at 45 degrees (1, 0) and
// (0, 1) both land on (0, 0) and (1, 1) on (0, 1), a box without width. A bitmap must come back
// all the same.
TEST(Rotate, ASinglePixelSurvivesAnyAngle) {
    const Bitmap source = randomBitmap(1, 1, 24);
    for (int degrees = -359; degrees < 360; ++degrees)
        EXPECT_TRUE(rotateBitmap(source, degrees, kBackground)) << degrees;
    EXPECT_FALSE(rotateBitmap({}, 45, kBackground));
}

TEST(Mirror, FlipsEitherWayAtEveryWidth) {
    onEveryTarget([] {
        for (const int width : {1, 2, 127, 128, 129, 391}) {
            for (const int depth : {8, 24}) {
                const Bitmap source = randomBitmap(width, 5, depth);
                // mirrorBitmap changes its argument, so it gets a clone and the source stays as
                // the reference.
                const Bitmap bitmap = source.clone();
                mirrorBitmap(bitmap, Mirror::Horizontal);
                EXPECT_TRUE(samePixels(bitmap, paintedBitmap(source.size(), depth, [&](int x, int y) {
                                           return colorAt(source, width - 1 - x, y);
                                       })));
                mirrorBitmap(bitmap, Mirror::Vertical);
                // The bitmap is already flipped horizontally, and both flips together make half a
                // turn.
                EXPECT_TRUE(samePixels(bitmap, rotateBitmap(source, 180, kBackground)));
            }
        }
    });
}

}  // namespace
}  // namespace kv
