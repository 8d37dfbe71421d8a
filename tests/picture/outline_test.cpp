/*
 * Traces small hand-drawn shapes and compares the points with literal lists, then traces noise and
 * paints the outlines back over the shape. A traced path holds corners rather than every pixel,
 * and a separator ends each outline. Allocation failures must yield an empty result.
 */
#include "picture/outline.h"

#include "picture/path.h"
#include "support/points.h"

namespace kv {
namespace {

using test::Points;
using test::pointsOf;

/// The rows are given from the top down.
Bitmap shapeOf(const std::vector<std::string_view>& rows) {
    Bitmap shape = Bitmap::create(int(rows[0].size()), int(rows.size()), 8);
    for (int y = 0; y < shape.height; ++y) {
        // Bitmap row 0 is the bottom one, so the last string is read first. Set pixels get the
        // value 1.
        for (int x = 0; x < shape.width; ++x) *shape.pixel(x, y) = rows[shape.height - 1 - y][x] == '#';
    }
    return shape;
}

Points outlinesOf(const BitmapDesc& shape) {
    return pointsOf(traceOutlines(shape).value());
}

TEST(Outline, RunsClockwiseThroughTheCorners) {
    EXPECT_EQ(outlinesOf(shapeOf({"..", ".."})), Points{});
    // A single pixel yields one point; a line one pixel thick is followed to its end and back to
    // its start.
    EXPECT_EQ(outlinesOf(shapeOf({"#.###"})),
              (Points{{0, 0}, kSeparator, {2, 0}, {4, 0}, {2, 0}, kSeparator}));
    // The outer edge runs clockwise from the lower left. The hole is outlined the other way round,
    // through the set pixels beside it, so {2, 2} itself is not a point.
    EXPECT_EQ(outlinesOf(shapeOf({"#####",  //
                                  "#####",  //
                                  "##.##",  //
                                  "#####",  //
                                  "#####"})),
              (Points{{0, 0},
                      {0, 4},
                      {4, 4},
                      {4, 0},
                      {0, 0},
                      kSeparator,  //
                      {3, 2},
                      {2, 3},
                      {1, 2},
                      {2, 1},
                      {3, 2},
                      kSeparator}));
}

TEST(Outline, AColourPixelCountsWhenAllItsChannelsAreBright) {
    const Bitmap shape = Bitmap::create(3, 1, 24);
    fillBytes(shape, 127);
    // One channel at 126, just below the 127 of the others, is enough to unset the middle pixel
    // and split the row in two.
    shape.pixel(1, 0)[1] = 126;
    EXPECT_EQ(outlinesOf(shape), (Points{{0, 0}, kSeparator, {2, 0}, kSeparator}));
    EXPECT_FALSE(traceOutlines(Bitmap::create(3, 1, 1)));
}

TEST(Outline, NoiseIsTracedToTheEndAlongSetPixels) {
    for (const int density : {60, 110, 150, 220}) {
        const Bitmap shape = test::randomBitmap(200, 200, 8);
        for (std::int64_t i = 0; i < shape.byteCount(); ++i) shape.bits[i] = shape.bits[i] < density;
        const Bitmap drawn = shape.clone();
        // Painting 1 over the copy leaves it unchanged only if each step between corners lands on
        // a pixel that is already 1.
        drawPath(traceOutlines(shape).value(), drawn, Color::gray(1));
        EXPECT_TRUE(test::samePixels(drawn, shape));
    }
}

TEST(Outline, TracingStopsWhenMemoryRunsOut) {
    const Bitmap shape = test::randomBitmap(1, 1, 8);
    for (const int allocation : {1, 2}) {
        memoryManager().failAllocation(allocation);
        EXPECT_FALSE(traceOutlines(shape));
    }
}

}  // namespace
}  // namespace kv
