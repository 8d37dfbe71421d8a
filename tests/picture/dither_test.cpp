/*
 * Checks ordered dithering to palette indices and error diffusion to black and white. Ordered
 * output must match cubeIndex exactly, with the pattern placed by a phase or, when zoomed, by
 * target column and source row. Diffusion contains chance, so expectDiffusionOf follows the result
 * pixel by pixel, checks that each choice was allowed and carries on with the error it leaves. The
 * last test looks at average brightness and repetition.
 */
#include "picture/dither.h"

#include <vector>

#include "picture/convert.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

using test::colorAt;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

// Each channel gets one of six levels, 51 apart, and the matrix entry adds up to 63/64 of a step
// before the fraction is cut. A value of 100 is 1.96 steps, so it becomes level 2 where the entry
// is 3 or more and level 1 elsewhere.
Color cubeIndex(Color color, int column, int row) {
    constexpr int kMatrix[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                   {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                   {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                   {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    const auto level = [&](int value) {
        // Masking with 7 keeps the pattern continuous at negative positions: -13 & 7 is 3, where
        // -13 % 8 would give -5 and index outside the matrix.
        return std::min(5, (64 * value + 51 * kMatrix[row & 7][column & 7]) / (51 * 64));
    };
    return Color::gray(36 * level(color.red) + 6 * level(color.green) + level(color.blue));
}

TEST(Dither, ThePatternFollowsTheSourceAndThePhase) {
    const Bitmap source = randomBitmap(300, 200, 24);
    for (const Point phase : {Point{0, 0}, {6, 1}, {-13, -30}}) {
        const Bitmap target = Bitmap::create(source.width, source.height, 8);
        EXPECT_TRUE(ditherRows(source, target, phase));
        EXPECT_TRUE(samePixels(target, paintedBitmap(source.size(), 8, [&](int x, int y) {
                                   return cubeIndex(colorAt(source, x, y), x + phase.x, y + phase.y);
                               })));
    }
}

TEST(Dither, ZoomedThePatternFollowsTargetColumnsAndSourceRows) {
    const Bitmap source = randomBitmap(30, 20, 24);
    for (const double zoom : {4.0, 0.25}) {
        const Size size{int(24 * zoom), int(12 * zoom)};
        const Bitmap target = Bitmap::create(size.width, size.height, 8);
        EXPECT_EQ(ditherRowsZoomed(source, {3, 5, 27, 17}, target, zoom), size);
        EXPECT_TRUE(samePixels(target, paintedBitmap(size, 8, [&](int x, int y) {
                                   // At zoom 4, target pixel (10, 10) reads source column 5 and
                                   // row 7 but takes the pattern from column 13 and row 7.
                                   // Enlarged pixels therefore vary across and repeat downwards.
                                   const int row = 5 + int(y / zoom);
                                   return cubeIndex(colorAt(source, 3 + int(x / zoom), row), 3 + x, row);
                               })));
    }
}

TEST(Dither, StaysInsideBothBitmaps) {
    const Bitmap source = randomBitmap(8, 20, 24);
    const Bitmap target = Bitmap::create(20, 4, 8);
    const Rect huge{-1000, -1000, 1000, 1000};
    EXPECT_FALSE(ditherRows(source, target));
    // The rectangle is cut to the 8 by 20 source, and its zoomed size of 512 by 1280 to the 20 by
    // 4 target.
    EXPECT_EQ(ditherRowsZoomed(source, huge, target, 64), (Size{20, 4}));
    EXPECT_FALSE(ditherRows(target, target));
}

/// Retraces the diffusion pixel by pixel. Where chance decides, it takes the result's word.
void expectDiffusionOf(const BitmapDesc& grays, const BitmapDesc& result) {
    const int width = grays.width;
    std::vector<int> errors(std::size_t(width) * grays.height);
    // Errors outside the picture count as 0, while grays past the right or bottom edge repeat the
    // border pixel.
    const auto e = [&](int x, int y) { return x < 0 || x >= width || y < 0 ? 0 : errors[y * width + x]; };
    const auto g = [&](int x, int y) {
        return *grays.pixel(std::min(x, width - 1), std::min(y, grays.height - 1));
    };
    for (int y = 0; y < grays.height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The error weights add up to 42 and the gray weights to 25, so both parts are
            // weighted means. The errors come from pixels already visited, which needs rows to run
            // down and columns to the right.
            const int sum = 8 * e(x - 1, y) + 4 * e(x - 2, y) + 2 * e(x - 2, y - 1) + 4 * e(x - 1, y - 1) +
                            8 * e(x, y - 1) + 4 * e(x + 1, y - 1) + 2 * e(x + 2, y - 1) + e(x - 2, y - 2) +
                            2 * e(x - 1, y - 2) + 4 * e(x, y - 2) + 2 * e(x + 1, y - 2) + e(x + 2, y - 2);
            const int value =
                sum / 42 + (16 * g(x, y) + 4 * g(x + 1, y) + 4 * g(x, y + 1) + g(x + 2, y + 1)) / 25;
            const bool black = colorAt(result, x, y) == kBlack;
            // Values from 113 to 141 may go either way; below them only black is accepted, above
            // them only white.
            ASSERT_TRUE(black ? value < 142 : value >= 113) << value << " at " << x << ", " << y;
            // The error is what the chosen colour fails to show: value 120 leaves 120 if black and
            // -135 if white. Storing it lets later pixels follow the choice actually made.
            errors[y * width + x] = black ? value : value - 255;
        }
    }
}

TEST(Diffusion, FollowsTheRuleAtEveryDepthAndSize) {
    for (const Size size : {Size{1, 1}, {2, 70}, {131, 101}, {64, 64}, {30000, 1}, {1, 30000}}) {
        for (const int depth : {8, 24}) {
            const Bitmap source = randomBitmap(size.width, size.height, depth);
            const Bitmap grays = Bitmap::create(size.width, size.height, 8);
            const Bitmap result = Bitmap::create(size.width, size.height, 1);
            ASSERT_TRUE(convertToGray8(source, grays, Palette::cube()));
            ASSERT_TRUE(convertTo1BitDiffused(source, result, Palette::cube()));
            expectDiffusionOf(grays, result);
        }
    }
}

TEST(Diffusion, AnEvenGrayKeepsItsBrightnessWithoutARegularPattern) {
    constexpr int kSide = 200;
    for (const int gray : {0, 64, 128, 255}) {
        const Bitmap result = Bitmap::create(kSide, kSide, 1);
        ASSERT_TRUE(convertTo1BitDiffused(Bitmap::filled({kSide, kSide}, gray), result));
        double sum = 0;
        int changes = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            const Color color = colorAt(result, i % kSide, i / kSide);
            sum += color.red;
            // Compares with the pixel four columns on, wrapping round, so a pattern that repeats
            // every 1, 2 or 4 columns would count no changes. Mixed grays must differ at more than
            // 8000 of the 40000 pixels.
            changes += color != colorAt(result, (i + 4) % kSide, i / kSide);
        }
        const bool pure = gray == 0 || gray == 255;
        EXPECT_NEAR(sum / (kSide * kSide), gray, pure ? 0 : 2);
        EXPECT_EQ(changes > kSide * kSide / 5, !pure) << gray;
    }
}

}  // namespace
}  // namespace kv
