/*
 * Checks tile planning and tile placement against tables of expected values. One table sends a
 * picture size and options through planTile and compares the turn, the scaled size and the tile
 * size. The other sends five picture sizes through layOutTiles and compares the total extent and
 * the corners, in picture order.
 */
#include "ops/tile_layout.h"

#include "support/points.h"

namespace kv {
namespace {

using test::Points;

TEST(TileLayout, PlansHowAPictureBecomesATile) {
    // A side never shrinks to nothing: 30000 by 1 keeps a height of 1. A 100 by 101 picture fills
    // the 64 by 64 tile, although its exact width would be 63.4.
    const struct {
        Size picture;
        TileOptions options;
        bool turned;
        Size scaled;
        Size tile;
    } cases[] = {
        {{100, 50}, {}, false, {64, 32}, {64, 64}},
        {{50, 150}, {}, false, {21, 64}, {64, 64}},
        {{100, 101}, {}, false, {64, 64}, {64, 64}},
        {{30000, 1}, {}, false, {64, 1}, {64, 64}},
        {{1, 30000}, {}, false, {1, 64}, {64, 64}},
        {{100, 50}, {.proportional = false}, false, {64, 64}, {64, 64}},
        {{100, 50}, {.tileSize = {100, 64}, .format = TileFormat::Portrait}, true, {50, 100}, {64, 100}},
        {{50, 50}, {.format = TileFormat::Landscape}, false, {64, 64}, {64, 64}},
        {{49, 97}, {.sameSize = false, .format = TileFormat::Landscape}, true, {97, 49}, {97, 49}},
    };
    for (const auto& [picture, options, turned, scaled, tile] : cases) {
        SCOPED_TRACE(testing::PrintToString(picture));
        const TilePlan plan = planTile(picture, options);
        EXPECT_EQ(plan.turned, turned);
        EXPECT_EQ(plan.scaled, scaled);
        EXPECT_EQ(plan.tile, tile);
    }
}

TEST(TileLayout, FillsRowsFromTheBottomLeft) {
    const Size pictures[] = {{10, 20}, {30, 5}, {50, 7}, {1, 9}, {2, 3}};
    // Without a common size, a row is as tall as its tallest picture: heights 20, 9 and 3 put the
    // rows at 0, 20 and 29 and total 32. The widest row, 50 + 1, gives 51.
    const struct {
        TileOptions options;
        Size whole;
        Points corners;
    } cases[] = {
        {{.columns = 2}, {128, 192}, {{0, 0}, {64, 0}, {0, 64}, {64, 64}, {0, 128}}},
        {{}, {320, 64}, {{0, 0}, {64, 0}, {128, 0}, {192, 0}, {256, 0}}},
        {{.sameSize = false, .columns = 2}, {51, 32}, {{0, 0}, {10, 0}, {0, 20}, {50, 20}, {0, 29}}},
    };
    for (const auto& [options, whole, corners] : cases) {
        const TileLayout layout = layOutTiles(pictures, options);
        EXPECT_EQ((Size{int(layout.width), int(layout.height)}), whole);
        EXPECT_EQ(layout.corners, corners);
    }
}

}  // namespace
}  // namespace kv
