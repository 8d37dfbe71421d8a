/*
 * Checks the PNG reader and writer against netpbm, with alpha as the main subject: when it becomes
 * a mask, when a background colour replaces it, and when a mask is written as alpha. SetUp() makes
 * the sources anew for each test, in 37 by 21 pixels like the pictures of randomPicture(), so that
 * images and masks match in size.
 */
#include "io/formats/format_fixture.h"

namespace kv::test {
namespace {

using enum PicKind;

class PngFile : public FormatTest {
protected:
    void SetUp() override {
        run("convert rose: -resize 37x21! color.ppm && ppmtopgm color.ppm > gray.pgm && "
            "pnmquant 16 color.ppm > few.ppm && pgmramp -diagonal 37 21 > alpha.pgm");
    }
};

TEST_F(PngFile, ReadsEveryColorTypeAndDepthPlainOrInterlaced) {
    // The largest sample value sets the depth of a gray file: 3 needs 2 bits, 15 needs 4 and 65535
    // needs 16. Palettes of 2 and 16 colours need 1 and 4 bits. At 37 pixels, rows of 1, 2 or 4
    // bits end within a byte.
    const std::pair<std::string, PicKind> cases[] = {
        {"pgmtopbm gray.pgm | pnmtopng", BlackWhite},
        {"pamdepth 3 gray.pgm | pnmtopng -force", Gray8},
        {"pamdepth 15 gray.pgm | pnmtopng -force", Gray8},
        {"pamdepth 65535 gray.pgm | pnmtopng -force", Gray8},
        {"pnmquant 2 color.ppm | pnmtopng", Color8},
        {"< few.ppm pnmtopng", Color8},
        {"< color.ppm pnmtopng", Color24},
        {"pamdepth 65535 color.ppm | pnmtopng -force", Color24},
    };
    for (const auto& [command, kind] : cases) {
        for (const char* interlace : {"", " -interlace"}) {
            run(command + interlace + " > file");
            EXPECT_TRUE(loadsAs("file", kind, "pngtopam file")) << command << interlace;
        }
    }
}

TEST_F(PngFile, AlphaBecomesTheMaskOnlyWhenAsked) {
    for (const std::string source :
         {"color.ppm", "gray.pgm", "color.ppm -interlace", "gray.pgm -interlace"}) {
        run("pnmtopng -force -alpha alpha.pgm " + source + " > file");
        // The file has no background colour, so asking for one must neither change the pixels nor
        // suppress the mask.
        const LoadedPicture with = load("file", {.alphaToMask = true, .pngBackground = true}).picture;
        EXPECT_TRUE(samePixels(shown(with), printedBy("pngtopam file"))) << source;
        EXPECT_TRUE(samePixels(shown({with.alpha, Gray8}), printedBy("cat alpha.pgm"))) << source;
        const LoadedPicture without = load("file").picture;
        EXPECT_TRUE(samePixels(without.image, with.image)) << source;
        EXPECT_FALSE(without.alpha) << source;
    }
}

TEST_F(PngFile, APalettesTransparencyGivesAMaskOnlyWhenThePaletteIsExpanded) {
    run("echo P3 2 1 255 255 0 0 0 0 255 | pnmtopng -transparent red > file");
    const LoadedPicture stored = load("file", {.alphaToMask = true}).picture;
    // The palette is reported with 256 entries although the file uses two colours.
    EXPECT_EQ(stored.palette.count, 256);
    EXPECT_FALSE(stored.alpha);
    const LoadedPicture expanded =
        load("file", {.wanted = WantedKind::Editable, .alphaToMask = true}).picture;
    // Bytes are in the order blue, green, red, so this is red, then blue. The mask is 00 for the
    // transparent red and FF for the opaque blue.
    EXPECT_EQ(hexRows(expanded.image), "0000FFFF0000");
    EXPECT_EQ(hexRows(expanded.alpha), "00FF");
}

TEST_F(PngFile, TheBackgroundColorTakesThePlaceOfAlpha) {
    run("pnmtopng -alpha alpha.pgm -background rgb:ff/80/00 color.ppm > file");
    const LoadedPicture picture = load("file", {.alphaToMask = true, .pngBackground = true}).picture;
    ASSERT_EQ(picture.kind, Color24);
    EXPECT_FALSE(picture.alpha);
    // Row 20 is the top one. The ramp starts there at the left with alpha 0, so the background
    // shows pure; at the bottom right it reaches 255 and the picture's own colour remains.
    EXPECT_EQ(colorAt(picture.image, 0, 20), Color::rgb(255, 128, 0));
    EXPECT_EQ(colorAt(picture.image, 36, 0), colorAt(printedBy("cat color.ppm"), 36, 0));
}

TEST_F(PngFile, WritesEveryKindAndTheMaskOfAnEditableOneAsAlpha) {
    for (const PicKind kind : {BlackWhite, Gray8, Color8, Color24}) {
        LoadedPicture picture = randomPicture(kind);
        picture.alpha = randomBitmap(37, 21, 8, 3);
        for (const PngOptions options : {PngOptions{},
                                         {.interlaced = true, .compression = 0},
                                         {.maskToAlpha = false, .compression = 99}}) {
            ASSERT_EQ(save("a.png", picture, {.png = options}), SaveResult::Saved);
            EXPECT_TRUE(samePixels(printedBy("pngtopam a.png"), shown(picture)));
            // BlackWhite and Color8 are not editable, so their mask is dropped on saving and the
            // file must read back as fully opaque.
            const bool masked = options.maskToAlpha && isEditable(kind);
            const Bitmap alpha = masked ? picture.alpha : Bitmap::filled({37, 21}, 255);
            EXPECT_TRUE(samePixels(printedBy("pngtopam -alpha a.png"), shown({alpha, Gray8})));
            // 8 bytes of signature, 8 of chunk length and type, and 12 of the header chunk's data
            // come before its last byte, the interlace method.
            constexpr int kInterlaceMethod = 28;
            EXPECT_EQ(folder.read("a.png")[kInterlaceMethod], options.interlaced);
        }
    }
}

TEST_F(PngFile, RefusesDamageAndSidesAbove30000) {
    run("pbmmake 30000 1 | pnmtopng > wide && pbmmake 30001 1 | pnmtopng > wider && "
        "pbmmake 1 30001 | pnmtopng > taller && pnmtopng -alpha alpha.pgm color.ppm | head -c 900 > cut");
    EXPECT_TRUE(load("wide"));
    for (const char* name : {"wider", "taller", "cut"})
        EXPECT_EQ(load(name, {.alphaToMask = true}).error, LoadError::Unreadable) << name;
    // The first four bytes are enough for the type to be detected as PNG, so the refusal has to
    // come from reading what follows.
    EXPECT_EQ(loadBytes("\x89PNG and no more").error, LoadError::Unreadable);
}

}  // namespace
}  // namespace kv::test
