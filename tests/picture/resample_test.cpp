/*
 * Checks the scaling functions pixel for pixel against plainlyScaled, a slow reference that works
 * out each target pixel directly from its source position. Both sides start from the same random
 * source, so a difference in rounding or in the choice of a pixel fails the test. The reference
 * runs with boxes for resampleBitmap and without them for resampleNearest. copyWithBorders is held
 * to a painted expectation in the same way.
 */
#include "picture/resample.h"

#include "support/bitmaps.h"
#include "support/instruction_sets.h"

namespace kv {
namespace {

using test::colorAt;
using test::onEveryTarget;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

enum class Boxes { None, WhereReducing };

// Each target pixel starts at its own index times the factor, cut to a whole source pixel. The two
// axes are independent, so one can average while the other only picks.
Bitmap plainlyScaled(const BitmapDesc& source, Size size, Boxes boxes) {
    const double fx = double(source.width) / size.width;
    const double fy = double(source.height) / size.height;
    // Gives how many pixels a box has beyond its first, the factor being rounded to the nearest
    // whole. 100 to 37 is 2.70, so 2 more and a box of 3; 100 to 80 is 1.25, so none and a plain
    // pick, although the axis shrinks.
    const auto extra = [&](double factor) {
        return boxes == Boxes::WhereReducing && factor > 1 ? int(factor + 0.5) - 1 : 0;
    };
    return paintedBitmap(size, source.bitsPerPixel, [&](int x, int y) {
        const int sx = std::min(int(x * fx), source.width - 1);
        const int sy = std::min(int(y * fy), source.height - 1);
        // The box stays inside the source. Neighbouring boxes may share pixels: 5 rows to 2 is a
        // factor of 2.5, so boxes of 3 start at rows 0 and 2, and row 2 counts in both.
        const int nx = std::min(extra(fx), source.width - 1 - sx);
        const int ny = std::min(extra(fy), source.height - 1 - sy);
        const auto mean = [&](std::uint8_t Color::*channel) {
            int total = 0;
            for (int row = sy; row <= sy + ny; ++row) {
                int sum = 0;
                for (int column = sx; column <= sx + nx; ++column)
                    sum += colorAt(source, column, row).*channel;
                // Each row's mean is cut to a whole number before the rows are averaged, and the
                // result depends on it: rows of 1, 2 and 2, 3 give 1 and 2, then 1, where one
                // division of the total 8 by 4 would give 2.
                total += sum / (nx + 1);
            }
            return total / (ny + 1);
        };
        return Color::rgb(mean(&Color::red), mean(&Color::green), mean(&Color::blue));
    });
}

TEST(Resample, AveragesBoxesWhereItReducesAndPicksPixelsElsewhere) {
    const std::pair<Size, Size> cases[] = {
        {{41, 23}, {41, 23}},  {{41, 23}, {82, 46}}, {{41, 23}, {100, 31}},  {{100, 100}, {37, 37}},
        {{100, 10}, {50, 20}}, {{10, 99}, {13, 40}}, {{100, 100}, {80, 55}}, {{3, 5}, {1, 2}},
        {{1, 1}, {9, 9}},      {{30000, 1}, {1, 1}}, {{1, 30000}, {3, 7}},   {{2, 2}, {30000, 1}}};
    for (const auto& [from, to] : cases) {
        for (const int depth : {8, 24}) {
            SCOPED_TRACE(testing::PrintToString(std::tuple(from, to, depth)));
            const Bitmap source = randomBitmap(from.width, from.height, depth);
            const Bitmap target = Bitmap::create(to.width, to.height, depth);
            ASSERT_TRUE(resampleBitmap(source, target));
            EXPECT_TRUE(samePixels(target, plainlyScaled(source, to, Boxes::WhereReducing)));
            // The target still holds the averaged picture, so the second call has to overwrite it
            // wholly.
            ASSERT_TRUE(resampleNearest(source, target));
            EXPECT_TRUE(samePixels(target, plainlyScaled(source, to, Boxes::None)));
        }
    }
}

TEST(Resample, EveryInstructionSetHalvesAlike) {
    onEveryTarget([] {
        // With 333 by 7 the factors are a little over 2 (333/166 and 7/3), yet the boxes stay 2 by
        // 2 and start at even places. The last column and row are never read.
        for (const Size size : {Size{2, 2}, {256, 4}, {333, 7}}) {
            for (const int depth : {8, 24}) {
                const Bitmap source = randomBitmap(size.width, size.height, depth);
                const Bitmap target = Bitmap::create(size.width / 2, size.height / 2, depth);
                ASSERT_TRUE(resampleBitmap(source, target));
                EXPECT_TRUE(samePixels(target, plainlyScaled(source, target.size(), Boxes::WhereReducing)));
            }
        }
    });
}

TEST(Resample, RefusesOtherDepths) {
    EXPECT_FALSE(resampleBitmap(randomBitmap(8, 8, 1), Bitmap::create(4, 4, 1)));
    // Both depths are accepted when source and target share one; here it is the mix that is
    // refused.
    EXPECT_FALSE(resampleNearest(randomBitmap(8, 8, 24), Bitmap::create(4, 4, 8)));
    EXPECT_FALSE(resampleBitmap(randomBitmap(8, 8, 8), {}));
}

TEST(Borders, AreAddedOrCutOnEachSide) {
    const Bitmap source = randomBitmap(9, 8, 8);
    for (const Borders b : {Borders{1, 2, 3, 4}, {-1, -2, -3, -4}, {5, -3, -5, 2}, {0, 20, 0, -12}}) {
        const Bitmap target = Bitmap::filled({9 + b.west + b.east, 8 + b.south + b.north}, 255);
        copyWithBorders(source, target, b);
        EXPECT_TRUE(samePixels(target, paintedBitmap(target.size(), 8, [&](int x, int y) {
                                   // A west border of 5 puts source column 0 at target column 5,
                                   // and one of -1 puts source column 1 at target column 0.
                                   // Whatever falls outside the source is expected in the white
                                   // that the target was filled with.
                                   const Point from{x - b.west, y - b.south};
                                   return source.bounds().contains(from) ? colorAt(source, from.x, from.y)
                                                                         : kWhite;
                               })));
    }
}

}  // namespace
}  // namespace kv
