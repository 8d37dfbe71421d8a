/*
 * Drives a lasso through its life: drawn point by point, set as a rectangle or circle,
 * transformed, filled, cloned and hit by failing allocations. Most checks compare the stored path
 * with a literal list of points, so they also fix the rounding, the clamping and the point order.
 * The picture size is passed in with the calls that clamp to it.
 */
#include "picture/lasso.h"

#include "support/points.h"

namespace kv {
namespace {

using test::listOf;
using test::Points;
using test::pointsOf;

constexpr Size kPicture{21, 11};

Lasso lassoOf(const Points& points) {
    Lasso lasso;
    lasso.setPath(listOf(points));
    return lasso;
}

TEST(Lasso, IsDrawnPointByPointOnThePictureAndClosedAtItsStart) {
    Lasso lasso;
    EXPECT_TRUE(lasso.isClosed());
    EXPECT_FALSE(lasso.isValid());
    EXPECT_TRUE(lasso.boundingBox().empty());

    lasso.open();
    lasso.addPoint({4, 5}, kPicture);
    EXPECT_FALSE(lasso.close(kPicture));
    EXPECT_FALSE(lasso.isValid());
    EXPECT_FALSE(lasso.relativePath());

    lasso.open();
    // {-3, 99} is clamped to the nearest pixel of the 21 by 11 picture, {0, 10}, and {7, 7} is
    // taken back before closing, which appends the first point again.
    for (const Point point : Points{{4, 5}, {-3, 99}, {7, 7}}) lasso.addPoint(point, kPicture);
    lasso.removeLastPoint();
    EXPECT_FALSE(lasso.isValid());
    EXPECT_TRUE(lasso.close(kPicture));
    EXPECT_FALSE(lasso.close(kPicture));
    EXPECT_TRUE(lasso.isValid());
    EXPECT_EQ(pointsOf(lasso.path()), (Points{{4, 5}, {0, 10}, {4, 5}}));
    // Right and top lie one past the last pixel: x runs from 0 to 4 and y from 5 to 10. The
    // relative path subtracts the corner {0, 5}, so {4, 5} becomes {4, 0}.
    EXPECT_EQ(lasso.boundingBox(), (Rect{0, 5, 5, 11}));
    EXPECT_EQ(pointsOf(lasso.relativePath().value()), (Points{{4, 0}, {0, 5}, {4, 0}}));
}

TEST(Lasso, RectanglesAreClampedAndCirclesAreNot) {
    Lasso lasso;
    lasso.setRectangle({3, 3}, {50, 7}, kPicture);
    EXPECT_EQ(pointsOf(lasso.path()), (Points{{3, 3}, {3, 7}, {20, 7}, {20, 3}, {3, 3}}));
    EXPECT_TRUE(lasso.isRectangle());

    lasso.setRectangle({3, 3}, {3, 7}, kPicture);
    EXPECT_EQ(pointsOf(lasso.path()), (Points{{3, 3}, {3, 7}, {3, 3}}));
    EXPECT_FALSE(lasso.isRectangle());

    lasso.setCircle(2, {0, 10});
    EXPECT_EQ(pointsOf(lasso.path()),
              (Points{{2, 10}, {1, 11}, {0, 12}, {-1, 11}, {-2, 10}, {-1, 9}, {0, 8}, {1, 9}, {2, 10}}));
    lasso.setCircle(1, {});
    EXPECT_FALSE(lasso.isRectangle());
}

TEST(Lasso, APathFromAFileKeepsItsRoomUntilItNeedsMore) {
    PointList loaded;
    ASSERT_TRUE(loaded.resize(9));
    Lasso lasso;
    lasso.setPath(std::move(loaded));
    lasso.setRectangle({1, 1}, {4, 4}, kPicture);
    EXPECT_EQ(lasso.path().capacity(), 9);
    lasso.setCircle(2, {});
    // The rectangle's five points fit into the loaded room of 9, but this circle makes the path
    // move to a larger block. The smaller circle after it must not shrink that block again.
    EXPECT_EQ(lasso.path().capacity(), 4 * 2 + 99);
    lasso.setCircle(1, {});
    EXPECT_EQ(lasso.path().capacity(), 4 * 2 + 99);

    lasso.clear();
    // The loop adds 108 points to a room of 107, so the last one forces growth. The expected sum
    // also needs clear() to keep the room.
    for (int x = 0; x < 4 * 2 + 100; ++x) lasso.addPoint({x, 0}, {1000, 1000});
    EXPECT_EQ(lasso.path().capacity(), 4 * 2 + 99 + 10000);
}

TEST(Lasso, FollowsThePictureAndLeavesSeparatorsAlone) {
    Lasso lasso = lassoOf({{0, 1}, kSeparator, {-7, 9}});
    const Lasso original = lasso.clone().value();
    const auto expectPoints = [&](Point first, Point second) {
        EXPECT_EQ(pointsOf(lasso.path()), (Points{first, kSeparator, second}));
    };
    lasso.mirror(Mirror::Horizontal, kPicture);
    expectPoints({21, 1}, {28, 9});
    lasso.mirror(Mirror::Vertical, kPicture);
    expectPoints({21, 10}, {28, 2});
    lasso.move({-24, 1});
    expectPoints({-3, 11}, {4, 3});
    // Scaling truncates toward zero: -3 * 0.5 = -1.5 becomes -1, and 11 * 1.5 = 16.5 becomes 16.
    lasso.scale(0.5, 1.5);
    expectPoints({-1, 16}, {2, 4});
    lasso.rotate(45, kPicture);
    expectPoints({-5, 5}, {6, -1});
    // Coordinates are held at the limit instead of overflowing, and the following move by the
    // largest int pushes both x values to the positive end.
    lasso.scale(1e12, 1e12);
    lasso.move({std::numeric_limits<int>::max(), 0});
    expectPoints({kMaxPathCoordinate, kMaxPathCoordinate}, {kMaxPathCoordinate, -kMaxPathCoordinate});
    EXPECT_EQ(pointsOf(original.path()), (Points{{0, 1}, kSeparator, {-7, 9}}));
}

TEST(Lasso, ACircleFarLargerThanThePictureFillsIt) {
    Lasso lasso;
    lasso.setCircle(100'000, {5, 5});
    const Bitmap bitmap = Bitmap::filled(kPicture, 0);
    ASSERT_TRUE(lasso.fillPolygon(bitmap, kWhite, {}, 0));
    // The outline runs far outside the picture, so drawing it in black must leave the white fill
    // as it is.
    lasso.drawOutline(bitmap, kBlack, {}, 0);
    EXPECT_TRUE(test::samePixels(bitmap, Bitmap::filled(kPicture, 255)));
}

TEST(Lasso, StaysAsItWasWhenMemoryRunsOut) {
    Lasso lasso;
    memoryManager().failAllocation(1);
    EXPECT_FALSE(lasso.addPoint({1, 1}, kPicture));
    EXPECT_TRUE(lasso.addPoint({2, 2}, kPicture));
    memoryManager().failAllocation(1);
    // The circle needs more room than the path has, so it meets the pending failure and must leave
    // the single point in place.
    lasso.setCircle(5000, {});
    memoryManager().failAllocation(1);
    EXPECT_FALSE(lasso.clone());
    EXPECT_EQ(pointsOf(lasso.path()), (Points{{2, 2}}));
}

}  // namespace
}  // namespace kv
