/*
 * Checks the conversions between 1-bit, gray, palette and true-colour pictures. Most results are
 * compared by the colour a pixel finally shows, so palette indices may differ as long as the look
 * is the same. Conversion to gray is held to an exact integer formula, over the full range of
 * 24-bit colours and on each instruction set. Dithered and diffused output does not keep the
 * colour of single pixels, so it is compared with a direct call to the lower-level function.
 */
#include "picture/convert.h"

#include "picture/dither.h"
#include "support/bitmaps.h"
#include "support/instruction_sets.h"

namespace kv {
namespace {

using test::colorAt;
using test::onEveryTarget;
using test::paintedBitmap;
using test::randomBitmap;
using test::samePixels;

int plainGray(Color color) {
    // The weights add up to 1000000, so a gray maps to itself and white stays 255. The largest
    // sum, 255000000, fits an int, and the division cuts the fraction off.
    return (color.red * 212671 + color.green * 715160 + color.blue * 72169) / 1000000;
}

Palette somePalette(int count) {
    const Bitmap colors = randomBitmap(count, 1, 24, 7);
    Palette palette{.count = count};
    for (int i = 0; i < count; ++i) palette.entries[i] = colorAt(colors, i, 0);
    return palette;
}

Color shownAt(const BitmapDesc& image, const Palette& palette, int x, int y) {
    // An 8-bit pixel is an index and needs the palette; at the other depths the bitmap yields the
    // colour itself.
    return image.bitsPerPixel == 8 ? palette.entries[*image.pixel(x, y)] : colorAt(image, x, y);
}

TEST(Convert, EveryColourGetsItsExactGrayValue) {
    const Bitmap colors =
        paintedBitmap({65536, 1}, 24, [](int x, int) { return Color::rgb(0, x / 256, x % 256); });
    const Bitmap grays = Bitmap::create(colors.width, 1, 8);
    for (int red = 0; red < 256; ++red) {
        // The columns already hold each pair of green and blue, so a pass rewrites just the red
        // byte, the third in blue, green, red order.
        for (int x = 0; x < colors.width; ++x) colors.bits[3 * x + 2] = red;
        ASSERT_TRUE(convert24ToGray(colors, grays));
        int x = 0;
        while (x < colors.width && grays.bits[x] == plainGray(Color::rgb(red, x / 256, x % 256))) ++x;
        // x stops at the first wrong pixel, so a failure names the colour: green is x / 256 and
        // blue x % 256.
        ASSERT_EQ(x, colors.width) << "red " << red;
    }
}

TEST(Convert, EveryInstructionSetMakesTheSameGrays) {
    const Bitmap source = randomBitmap(1101, 5, 24);
    const Bitmap expected = paintedBitmap(
        source.size(), 8, [&](int x, int y) { return Color::gray(plainGray(colorAt(source, x, y))); });
    onEveryTarget([&] {
        const Bitmap target = Bitmap::create(source.width, source.height, 8);
        ASSERT_TRUE(convert24ToGray(source, target));
        EXPECT_TRUE(samePixels(target, expected));
    });
}

void expectConversionKeepsTheLook(Size size, PicKind kind, PicKind target) {
    constexpr int kThreshold = 90;
    const Bitmap source = randomBitmap(size.width, size.height, bitsPerPixelOf(kind));
    const Palette palette = kind == PicKind::Color8 ? somePalette(256) : Palette::defaultFor(kind);
    const Bitmap expected = paintedBitmap(size, 24, [&](int x, int y) {
        const Color color = shownAt(source, palette, x, y);
        // A Gray8 source is cut at 128 whatever threshold is passed, the others at kThreshold.
        // Gray 100 thus turns black from Gray8 but white from Color24.
        if (target == PicKind::BlackWhite)
            return plainGray(color) < (kind == PicKind::Gray8 ? 128 : kThreshold) ? kBlack : kWhite;
        return target == PicKind::Gray8 ? Color::gray(plainGray(color)) : color;
    });

    // A gray or black/white picture fresh from a file brings no palette.
    const ConvertedImage result = convertImage(source, kind, kind == PicKind::Color8 ? palette : Palette{},
                                               target, {.threshold = kThreshold});
    ASSERT_EQ(result.image.bitsPerPixel, bitsPerPixelOf(target));
    EXPECT_TRUE(samePixels(
        paintedBitmap(size, 24, [&](int x, int y) { return shownAt(result.image, result.palette, x, y); }),
        expected));
}

TEST(Convert, EveryKindBecomesEveryOtherAndLooksAsAlikeAsItCan) {
    constexpr std::array kKinds{PicKind::BlackWhite, PicKind::Gray8, PicKind::Color8, PicKind::Color24};
    for (const Size size : {Size{1, 1}, {77, 5}, {30000, 1}, {1, 30000}}) {
        for (const PicKind kind : kKinds) {
            for (const PicKind target : kKinds) {
                SCOPED_TRACE(testing::Message() << int(kind) << " to " << int(target));
                // Dithering spreads a colour over neighbouring pixels, so a pixel by pixel
                // comparison cannot hold for this pair; the next test takes it.
                const bool dithers = kind == PicKind::Color24 && target == PicKind::Color8;
                if (!dithers) expectConversionKeepsTheLook(size, kind, target);
            }
        }
    }
}

TEST(Convert, TrueColourIsDitheredIntoTheCubeOrDiffusedOnRequest) {
    const Bitmap source = randomBitmap(21, 9, 24);
    const Bitmap dithered = Bitmap::create(21, 9, 8);
    ditherRows(source, dithered);
    const ConvertedImage indexed = convertImage(source, PicKind::Color24, {}, PicKind::Color8);
    EXPECT_TRUE(samePixels(indexed.image, dithered));
    EXPECT_EQ(indexed.palette, Palette::cube());

    const Bitmap diffused = Bitmap::create(21, 9, 1);
    ASSERT_TRUE(convertTo1BitDiffused(source, diffused));
    // Equal bits from two separate runs require the diffusion's random choices to repeat from one
    // run to the next.
    EXPECT_TRUE(samePixels(
        convertImage(source, PicKind::Color24, {}, PicKind::BlackWhite, {.diffuse = true}).image, diffused));
}

TEST(Convert, AnIndexBeyondThePaletteIsItsOwnGrayOrBlack) {
    const Bitmap source = Bitmap::filled({1, 1}, 16);
    // Valid indices end at 15, so the source's 16 is the first one outside.
    const Palette palette = somePalette(16);
    const Bitmap gray = Bitmap::create(1, 1, 8);
    EXPECT_TRUE(convertPaletteToGray8(source, gray, palette));
    EXPECT_EQ(*gray.bits, 16);
    EXPECT_EQ(colorAt(convertImage(source, PicKind::Color8, palette, PicKind::Color24).image, 0, 0),
              Color::gray(16));
    // Through convertImage the gray target gets 0 for this index, not the 16 that
    // convertPaletteToGray8 writes above.
    EXPECT_EQ(*convertImage(source, PicKind::Color8, palette, PicKind::Gray8).image.bits, 0);
}

TEST(Convert, BitmapsThatDoNotFitAreRefused) {
    const Bitmap color = randomBitmap(4, 4, 24);
    EXPECT_FALSE(convert24ToGray(color, Bitmap::create(4, 5, 8)));
    EXPECT_FALSE(convert24ToGray(color, {}));
    EXPECT_FALSE(convert8To1(color, Bitmap::create(4, 4, 1), {}, kMidGray));
    EXPECT_FALSE(invertRect8(color));
    // A kind that disagrees with the bitmap's depth, here Gray8 for 24 bits, yields an empty
    // image.
    EXPECT_FALSE(convertImage(color, PicKind::Gray8, {}, PicKind::BlackWhite).image);
    EXPECT_FALSE(convertImage(color, PicKind::Color24, {}, PicKind::None).image);
}

}  // namespace
}  // namespace kv
