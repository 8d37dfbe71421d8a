/*
 * Compares line walking, path drawing and path filling with slow reference versions that plot one
 * pixel at a time. The references share the path's own segment iteration with the tested code but
 * do their own stepping, crossing and blending. Random paths, depths and masks are run through
 * both, and the two bitmaps must match exactly. Separate tests cover the fill's edge rule,
 * coordinates at the limit and failing allocations.
 */
#include "picture/path.h"

#include <random>

#include "support/points.h"

namespace kv {
namespace {

using test::listOf;
using test::Points;
using test::pointsOf;
using test::randomBitmap;
using test::samePixels;

constexpr Color kPaint = Color::rgb(240, 130, 20);
constexpr int kIntensity = 60;

/// Bresenham's walk, one step at a time.
Points plainLine(Point a, Point b) {
    const bool steep = std::abs(a.x - b.x) < std::abs(a.y - b.y);
    const auto turned = [steep](Point p) { return steep ? Point{p.y, p.x} : p; };
    // Walking from the smaller x in either case makes ties fall the same way in both directions;
    // the list is reversed at the end to start at a. From {5, 2} to {0, 0} the walk starts at {0,
    // 0} with decision 2 * 2 - 5 = -1, so its first step stays on row 0.
    const bool swapped = turned(a).x > turned(b).x;
    Point p = turned(swapped ? b : a);
    const Point span = turned(swapped ? a : b) - p;
    Points points{turned(p)};
    for (int i = 0, decision = 2 * std::abs(span.y) - span.x; i < span.x; ++i) {
        if (decision > 0) {
            decision -= 2 * span.x;
            p.y += span.y < 0 ? -1 : 1;
        }
        decision += 2 * std::abs(span.y);
        ++p.x;
        points.push_back(turned(p));
    }
    if (swapped) std::ranges::reverse(points);
    return points;
}

void plainPlot(const BitmapDesc& bitmap, Point p, const BitmapDesc& mask) {
    if (!bitmap.bounds().contains(p)) return;
    // A missing mask counts as 255 throughout, which leaves the intensity as the whole weight.
    const int weight = int(kIntensity * 2.55) * (mask ? *mask.pixel(p.x, p.y) : 255) / 255;
    const int paint[] = {bitmap.channels() == 1 ? grayValue(kPaint) : kPaint.blue, kPaint.green, kPaint.red};
    std::uint8_t* pixel = bitmap.pixel(p.x, p.y);
    for (int c = 0; c < bitmap.channels(); ++c)
        pixel[c] = (weight * paint[c] + pixel[c] * (255 - weight)) / 255;
}

/// Asks every edge for every row.
void plainFill(const PointList& path, const BitmapDesc& bitmap, const BitmapDesc& mask) {
    const Rect bounds = pathBounds(path);
    for (int y = bounds.bottom; y < bounds.top; ++y) {
        std::vector<int> crossings;
        path.forEachSegment([&](Point a, Point b) {
            if (a.y > b.y) std::swap(a, b);
            // The lower end is left out and the upper end counted, so a corner between a rising
            // and a further rising edge gives one crossing, not two. Horizontal edges never cross,
            // and the lowest row of a figure stays empty.
            if (y <= a.y || y > b.y) return;
            const double m = a.x == b.x ? 0 : double(b.y - a.y) / (b.x - a.x);
            // A slope of 0 marks a vertical edge here. Others are cut at the middle of the row and
            // rounded: the edge {0, 0} to {4, 8} has m = 2, so row 3 gives 0.5 + 3.5 / 2 = 2.25,
            // pixel 2.
            const int x = m == 0 || y == b.y ? b.x : int(0.5 + (a.x * m + (y + 0.5) - a.y) / m);
            crossings.push_back(std::clamp(x, bounds.left, bounds.right - 1));
        });
        std::ranges::sort(crossings);
        // Open paths can leave an odd crossing, which then paints a span of one pixel.
        if (crossings.size() % 2 != 0) crossings.push_back(crossings.back());
        for (std::size_t i = 0; i < crossings.size(); i += 2) {
            // Both ends belong to the span. A pixel where two spans touch is blended twice, and
            // the tested fill has to do the same.
            for (int x = crossings[i]; x <= crossings[i + 1]; ++x) plainPlot(bitmap, {x, y}, mask);
        }
    }
}

PointList randomPath(std::mt19937& random) {
    // Coordinates from -20 to 49 reach past all four sides of the 31 by 23 bitmap used below.
    const auto coordinate = [&] { return int(random() % 70) - 20; };
    Points points(2 + random() % 12);
    for (Point& point : points) point = random() % 10 == 0 ? kSeparator : Point{coordinate(), coordinate()};
    if (random() % 2 == 0) points.push_back(points.front());
    return listOf(points);
}

TEST(Path, ALineHasBresenhamsPixelsInTheOrderOfItsEnds) {
    EXPECT_EQ(plainLine({5, 2}, {0, 0}), (Points{{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}));
    for (int i = 0; i < 17 * 17; ++i) {
        const Point to{i % 17 - 8, i / 17 - 8};
        Points line;
        walkLine({1, -1}, to, [&](Point point) {
            line.push_back(point);
            return true;
        });
        EXPECT_EQ(line, plainLine({1, -1}, to));
    }
}

TEST(Path, DrawingAndFillingEqualPlottingPixelByPixel) {
    std::mt19937 random(1);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const PointList path = randomPath(random);
        const Bitmap bitmap = randomBitmap(31, 23, i & 1 ? 24 : 8);
        const Bitmap mask = i & 2 ? randomBitmap(31, 23, 8, 2) : Bitmap();
        const Bitmap expected = bitmap.clone();

        // Drawing goes on top of the filled result, so the reference must fill and draw in the
        // same order; weighted blends do not commute.
        ASSERT_TRUE(fillPathWeighted(path, bitmap, kPaint, mask, kIntensity));
        plainFill(path, expected, mask);
        ASSERT_TRUE(samePixels(bitmap, expected));

        drawPathWeighted(path, bitmap, kPaint, mask, kIntensity);
        path.forEachSegment([&](Point from, Point to) {
            for (const Point point : plainLine(from, to)) plainPlot(expected, point, mask);
        });
        ASSERT_TRUE(samePixels(bitmap, expected));
    }
}

TEST(Path, ASquareKeepsItsBottomRowAndItsHoleUnfilled) {
    const PointList path = listOf(
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, kSeparator, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}});
    const Bitmap bitmap = Bitmap::filled({12, 12}, 0);
    ASSERT_TRUE(fillPath(path, bitmap, kWhite));
    for (int i = 0; i < 12 * 12; ++i) {
        const Point p{i % 12, i / 12};
        // Row 5 crosses at 0, 3, 7 and 10, so the spans 0 to 3 and 7 to 10 include the hole's side
        // edges. Row 3 is filled right across, because the hole's lowest row is not counted as
        // crossed.
        const bool inside = Rect{0, 1, 11, 11}.contains(p) && !Rect{4, 4, 7, 8}.contains(p);
        EXPECT_EQ(*bitmap.pixel(p.x, p.y), inside ? 255 : 0) << p.x << " " << p.y;
    }
}

// Walking these whole would take 10^11 steps.
TEST(Path, HugeFiguresCostOnlyWhatIsVisible) {
    constexpr int kFar = kMaxPathCoordinate;
    Points points;
    // The number of triangles is odd. With pairs of equal crossings, an even number would pair off
    // the left edges among themselves and leave {0, 1} unpainted.
    for (int i = 0; i < 25'001; ++i)
        points.insert(points.end(), {{-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}});
    points.push_back(points.front());
    const Bitmap bitmap = Bitmap::filled({2, 2}, 0);

    drawPath(listOf(points), bitmap, Color::gray(9));
    EXPECT_EQ(*bitmap.pixel(1, 1), 9);
    EXPECT_EQ(*bitmap.pixel(0, 1), 0);
    ASSERT_TRUE(fillPath(listOf(points), bitmap, kWhite));
    EXPECT_EQ(*bitmap.pixel(0, 1), 255);
}

TEST(Path, AFillWithoutMemoryPaintsNothing) {
    const PointList path = listOf({{0, 0}, {9, 0}, {5, 9}, {0, 0}});
    const Bitmap bitmap = randomBitmap(10, 10, 8);
    for (const int allocation : {1, 2}) {
        memoryManager().failAllocation(allocation);
        EXPECT_FALSE(fillPath(path, bitmap, kWhite));
        EXPECT_TRUE(samePixels(bitmap, randomBitmap(10, 10, 8)));
    }
}

}  // namespace
}  // namespace kv
