/*
 * Checks how PNM files are read when they look like a scanner's, with a comment line after the
 * magic number. Converted pictures are compared with the file they came from, while scan() builds
 * tiny files that show how short data and bad headers are treated.
 */
#include "io/formats/format_fixture.h"

namespace kv::test {
namespace {

using PnmFile = FormatTest;

std::string scan(const std::string& magic, const std::string& lines, std::string_view samples = "") {
    return magic + "\n# SANE data follows\n" + lines + hex(samples);
}

TEST_F(PnmFile, ReadsLineArtGrayAndColorOfAnyMaximum) {
    run("convert rose: -resize 69x45! -depth 16 deep.ppm");
    for (const std::string filter :
         {"cat", "pamdepth 255", "pamdepth 1000", "ppmtopgm", "ppmtopgm | pamdepth 255",
          "ppmtopgm | pamdepth 15", "ppmtopgm | pgmtopbm"}) {
        run("< deep.ppm " + filter + " | sed '1a# SANE data follows' > scan");
        EXPECT_TRUE(loadsAs("scan", PicKind::Color24, "cat scan")) << filter;
    }
}

TEST_F(PnmFile, MissingPixelsAreBlackAndSamplesAboveTheMaximumWhite) {
    // Rows come lowest first and pixels as blue, green, red: 0A2003 0405 holds one whole pixel,
    // 03200A, and its two odd bytes leave the next one black. A maximum of 256 needs two bytes a
    // sample, so FFFF lies above it and the lone 01 is incomplete.
    const auto rows = [&](const std::string& bytes) { return hexRows(loadBytes(bytes).picture.image); };
    EXPECT_EQ(rows(scan("P6", "2 2\n255\n", "0A2003 0405")), "000000000000 03200A000000");
    EXPECT_EQ(rows(scan("P4", "2 2\n", "40")), "000000000000 FFFFFF000000");
    EXPECT_EQ(rows(scan("P5", "2 1\n256\n", "FFFF 01")), "FFFFFF000000");
}

TEST_F(PnmFile, RefusesHeadersThatMakeNoSense) {
    for (const char* lines :
         {"0 480\n255\n", "30001 10\n255\n", "-1 -1\n255\n", "5\n255\n", "abc\n255\n", "1 1\n0\n",
          "1 1\n65536\n", "1 1\n255", "30000 30000\n255\n", "99999999999999999999 1\n255\n"})
        EXPECT_EQ(loadBytes(scan("P6", lines)).error, LoadError::Unreadable) << lines;
    EXPECT_EQ(loadBytes(scan("P3", "1 1\n255\n1 2 3\n")).error, LoadError::Unreadable);
}

}  // namespace
}  // namespace kv::test
