/*
 * Feeds shapeOfText small bitmaps drawn as strings and compares the shape that comes back, at full
 * size without smoothing and at half size with it.
 */
#include "picture/text_shape.h"

#include "support/bitmaps.h"

namespace kv::test {
namespace {

/// The bottom row comes first.
Bitmap drawn(const std::vector<std::string>& rows) {
    return paintedBitmap({int(rows[0].size()), int(rows.size())}, 8,
                         [&](int x, int y) { return rows[y][x] == '#' ? kWhite : kBlack; });
}

TEST(TextShape, IsCutToTheInkAndHalvedForSmoothEdges) {
    const Bitmap text = drawn({"...............",  //
                               ".#...#.########",  //
                               ".....#..#.###..",  //
                               "..#............",  //
                               "..............."});
    EXPECT_TRUE(samePixels(shapeOfText(text, Antialias::Off).value(),
                           drawn({"#...#.########", "....#..#.###..", ".#............"})));

    // Each level counts the ink in a 2 by 2 block from the lower left of the ink: 64 a pixel, at
    // most 255. The fourth block has three, so 192. The ink is 14 by 3, and its odd top row is
    // dropped.
    constexpr int kLevels[] = {64, 0, 128, 192, 192, 255, 128};
    EXPECT_TRUE(samePixels(shapeOfText(text, Antialias::On).value(),
                           paintedBitmap({7, 1}, 8, [&](int x, int) { return Color::gray(kLevels[x]); })));
}

TEST(TextShape, NoInkIsAnEmptyShapeAndNoFailure) {
    EXPECT_FALSE(shapeOfText(drawn({"...", "..."}), Antialias::Off).value());
    // One row of ink halves to a height of 0.
    EXPECT_FALSE(shapeOfText(drawn({"###", "..."}), Antialias::On).value());
}

}  // namespace
}  // namespace kv::test
