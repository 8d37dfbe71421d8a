/*
 * Checks the GEM IMG reader and writer against netpbm's converters, in round trips, and byte by
 * byte. The exact codes are spelled out in hex, after a header of eight 16-bit words, high byte
 * first.
 */
#include <cstring>

#include "io/formats/format_fixture.h"

namespace kv::test {
namespace {

using ImgFile = FormatTest;
using enum PicKind;

TEST_F(ImgFile, ReadsWhatOtherProgramsWrite) {
    for (const std::string command :
         {"pbmtext Hello | pamenlarge 9", "pbmmake -black 999 300", "pbmmake -gray 99 3"}) {
        run(command + " | pbmtogem > file");
        EXPECT_TRUE(loadsAs("file", BlackWhite, "gemtopnm file")) << command;
    }
}

TEST_F(ImgFile, SplitsRunsThatAreLongerThanOneCodeHolds) {
    // A solid run holds at most 127 bytes and a literal at most 255, so 601 needs several of
    // either. Row 1 is solid, row 2 repeats a pair of bytes, and row 3, with a period of three,
    // suits neither.
    constexpr int kBytes = 601;
    const Bitmap image = Bitmap::create(8 * kBytes, 4, 1);
    for (int i = 0; i < kBytes; ++i) {
        image.row(1)[i] = 0xFF;
        image.row(2)[i] = std::uint8_t(1 + i % 2);
        image.row(3)[i] = std::uint8_t(1 + i % 3);
    }
    ASSERT_EQ(save("a.img", {image, BlackWhite}), SaveResult::Saved);
    EXPECT_TRUE(samePixels(load("a.img").picture.image, image));
    EXPECT_TRUE(loadsAs("a.img", BlackWhite, "gemtopnm a.img"));
}

TEST_F(ImgFile, ChoosesItsCodesByFixedRules) {
    const auto written = [&](const std::string& row, int height) {
        const Bitmap image = Bitmap::create(8 * int(row.size()), height, 1);
        for (int y = 0; y < height; ++y) std::memcpy(image.row(y), row.data(), row.size());
        EXPECT_EQ(save("a.img", {image, BlackWhite}), SaveResult::Saved);
        return folder.read("a.img");
    };
    // 300 equal rows are split into repeats of 127, 127 and 46 (7F, 7F, 2E hex), each followed by
    // the code for one clear byte.
    EXPECT_EQ(written(hex("00"), 300),
              hex("0001 0008 0001 0002 0160 0160 0008 012C  0000FF7F 01 0000FF7F 01 0000FF2E 01"));
    for (const auto& [row, codes] : {std::pair{"55555555", "0002 5555"},
                                     {"12345678", "8003 123456 8001 78"},
                                     {"5500550055", "0002 5500 8001 55"},
                                     {"12FFFF00", "8001 12 82 01"}})
        EXPECT_EQ(written(hex(row), 1).substr(16), hex(codes)) << row;
}

TEST_F(ImgFile, ARunThatDoesNotFitEndsThePictureButOtherDamageFails) {
    // The header gives patterns of one byte and three rows of two bytes; the file starts at the
    // top, the expected text at the bottom. 82 is a run of two set bytes. In 82 81 84 the last run
    // does not fit behind 81, so that row and the next stay clear. A repeat of 255 rows stops at
    // the third.
    const std::pair<std::string, std::string> cases[] = {
        {"0000FFFF 0002 AB", "ABAB ABAB ABAB"},
        {"0000FF00 82 8002 1234 84", "FFFF 1234 FFFF"},
        {"82 81 84", "0000 0000 FFFF"},
        {"82 0005 AB", "0000 0000 FFFF"},
        {"82 8002 12", "0000 0000 FFFF"},
        {"82 82", ""},
        {"0000FE03 82", ""},
    };
    for (const auto& [codes, rows] : cases) {
        const LoadResult result = loadBytes(hex("0001 0008 0001 0001 0000 0000 0010 0003" + codes));
        EXPECT_EQ(hexRows(result.picture.image), rows) << codes;
    }
    for (const std::string size : {"8001 0001", "0000 0001", "0001 0000", "8000 FFFF"})
        EXPECT_EQ(loadBytes(hex("0001 0008 0001 0001 0000 0000" + size + "FF 8005")).error,
                  LoadError::Unreadable)
            << size;
}

}  // namespace
}  // namespace kv::test
