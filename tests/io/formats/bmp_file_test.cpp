/*
 * Checks the BMP reader and writer by round trips, by comparison with netpbm and ImageMagick, and
 * with small files built field by field. A Bmp holds header values with defaults, so a case names
 * just the fields it changes, and bytes() joins header, table and bits. loadBytes() sends the
 * result through a scratch file, and hexRows() turns the pixels into text, bottom row first.
 */
#include "io/formats/bmp_file.h"

#include "io/formats/format_fixture.h"
#include "platform/files.h"

namespace kv::test {
namespace {

using BmpFile = FormatTest;
using enum PicKind;

std::string littleEndian(std::initializer_list<std::int64_t> numbers) {
    std::string bytes;
    for (const std::int64_t number : numbers)
        bytes += {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
    return bytes;
}

/// A file with the 40-byte header; table and bits are hex digits.
struct Bmp {
    Size size{4, 3};
    int planes = 1;
    int depth = 8;
    int compression = 0;
    int codeBytes = 0;
    int colorsUsed = 0;
    /// Added to the true offset of the bits.
    int shift = 0;
    std::string table = "00000000 0000FF00";
    std::string bits;

    // The signature and 13 numbers of four bytes make the 54 bytes before the table. With the
    // default table of 8 bytes the bits start at 62, plus shift. A literal 0 stands where the
    // file's length belongs.
    std::string bytes() const {
        return "BM" +
               littleEndian({0, 0, 54 + std::ssize(hex(table)) + shift, 40, size.width, size.height,
                             depth << 16 | planes, compression, codeBytes, 0, 0, colorsUsed, 0}) +
               hex(table + bits);
    }
};

TEST_F(BmpFile, ReadsWhatOtherProgramsWrite) {
    run("convert rose: -resize 69x45! color.ppm && pnmquant 100 color.ppm > few.ppm");
    const std::pair<std::string, PicKind> cases[] = {
        {"ppmtobmp -bpp 24 color.ppm", Color24},
        {"ppmtobmp -os2 -bpp 24 color.ppm", Color24},
        {"convert color.ppm bmp:-", Color24},
        {"ppmtobmp -os2 -bpp 8 few.ppm", Color8},
        {"convert few.ppm -type palette -compress rle bmp3:-", Color8},
        {"ppmtopgm few.ppm | ppmtobmp -bpp 8", Gray8},
        {"pbmtext Hello | ppmtobmp", BlackWhite},
        {"convert color.ppm -monochrome bmp3:-", BlackWhite},
    };
    for (const auto& [command, kind] : cases) {
        run(command + " > file");
        EXPECT_TRUE(loadsAs("file", kind, "convert file ppm:-")) << command;
    }
}

TEST_F(BmpFile, WritesEveryKindWithEitherHeader) {
    for (const PicKind kind : {BlackWhite, Gray8, Color8, Color24}) {
        const LoadedPicture picture = randomPicture(kind);
        for (const bool version2 : {false, true}) {
            ASSERT_EQ(save("a.bmp", picture, {.bmp{version2}}), SaveResult::Saved);
            EXPECT_TRUE(samePixels(load("a.bmp").picture.image, picture.image));
            Palette expected = picture.palette;
            // Entries loaded from the old header have 2 in their unused byte, while the other
            // header gives back what was saved. Of these kinds only Color8 has its palette filled
            // by randomPicture().
            for (int i = 0; i < expected.count && !version2; ++i) expected.entries[i].unused = 2;
            EXPECT_EQ(load("a.bmp").picture.palette, expected);
            // ImageMagick takes the colour table of a 2.x header for triples, and netpbm misreads its sides.
            if (version2 && kind != Color24) continue;
            EXPECT_TRUE(samePixels(printedBy("convert a.bmp ppm:-"), shown(picture)));
        }
    }
}

TEST_F(BmpFile, TheOldHeaderIsWrittenOnlyWhereItsSidesSuffice) {
    const auto headerOf = [&](int width, std::size_t length) {
        EXPECT_EQ(save("a.bmp", randomPicture(BlackWhite, {width, 1}), {.bmp{.version2 = false}}),
                  SaveResult::Saved);
        return folder.read("a.bmp").substr(0, length);
    };
    EXPECT_EQ(headerOf(65535, 32),
              hex("424D 20200000 00000000 20000000 0C000000 FFFF 0100 0100 0100 FFFFFF 000000"));
    // 65536 does not fit in 16 bits, so a header of 64 bytes (40 hex) appears although version2 is
    // false. Its table has four bytes per entry, not three: 14 + 64 + 8 = 86 (56 hex).
    EXPECT_EQ(headerOf(65536, 86),
              hex("424D 56200000 00000000 56000000 40000000 00000100 01000000 0100 0100") +
                  std::string(48, 0) + hex("FFFFFF00 00000000"));
    EXPECT_EQ(load("a.bmp").picture.image.width, 65536);
}

TEST_F(BmpFile, TheColorTableFollowsTheHeaderAndIsAsLongAsTheFileSaysAndHasRoomFor) {
    const Palette expected{{Color::rgb(3, 2, 1), Color::rgb(6, 5, 4)}, 256};
    // The first file has 13 bytes of table, but its count of 2 leaves the rest out; its single
    // byte of bits shows that missing pixels become 0. With the counts 0 and -1 the room before
    // the bits decides: 8 and 9 bytes both hold two whole entries.
    for (const Bmp& file : {Bmp{.colorsUsed = 2, .table = "01020300 04050600 EEEEEEEE EE", .bits = "01"},
                            Bmp{.colorsUsed = 0, .table = "01020300 04050600", .bits = "01000000"},
                            Bmp{.colorsUsed = -1, .table = "01020300 04050600 EE", .bits = "01000000"}}) {
        const LoadResult result = loadBytes(file.bytes());
        EXPECT_EQ(result.picture.palette, expected);
        EXPECT_EQ(hexRows(result.picture.image), "01000000 00000000 00000000");
    }
}

TEST_F(BmpFile, ASetBitIsBlackWhicheverEntryWasTheDarker) {
    const auto rows = [&](const std::string& table) {
        return hexRows(
            loadBytes(Bmp{.size{8, 1}, .depth = 1, .table = table, .bits = "F1"}.bytes()).picture.image);
    };
    EXPECT_EQ(rows("FFFFFF00 00000000"), "F1");
    EXPECT_EQ(rows("00000000 FFFFFF00"), "0E");
    // The first entry is FF00FF and the second 000100. The first counts as the darker, although
    // only its green is lower, so the bits are inverted: F1 becomes 0E.
    EXPECT_EQ(rows("FF00FF00 00010000"), "0E");
}

TEST_F(BmpFile, ABitmapArrayGivesItsFirstBitmap) {
    // The offset of the bits counts from the start of the whole file, so it must include the 14
    // bytes of array header put in front below.
    const std::string first = Bmp{.size{2, 1}, .shift = 14, .bits = "0100"}.bytes();
    const LoadResult result = loadBytes("BA" + std::string(12, 0) + first + Bmp{}.bytes());
    EXPECT_EQ(hexRows(shown(result.picture)), "0000FF000000");
}

TEST_F(BmpFile, RunLengthCodesStayInsideThePicture) {
    // A code is a count and an index, or 00 followed by 00 for end of line, 01 for end of picture,
    // 02 for a move right and up, or a number from 03 for that many literal indexes. In 0601 0702
    // the first run takes 6 of the 12 pixels; the second needs 7, so it writes none.
    const std::pair<Bmp, std::string> cases[] = {
        // An end of line skips an empty row, and nothing after a full one.
        {{.bits = "0000 0401 0000 0102"}, "00000000 01010101 02000000"},
        {{.bits = "0401 0000 0000 0102"}, "01010101 00000000 02000000"},
        {{.bits = "0002 0001 0000 0102"}, "00000000 00000000 02000000"},
        {{.bits = "0003 01020300 0002 0001 0104 0001 0109"}, "01020300 00000004 00000000"},
        // A run may spill into the next row, but not beyond the last.
        {{.bits = "0601 0702 0103"}, "01010101 01010000 00000000"},
        {{.bits = "0101 0002 00FF 0102"}, "01000000 00000000 00000000"},
        // A code that is cut off, by the file or by the header's count, does nothing.
        {{.bits = "0101 0004 020304"}, "01000000 00000000 00000000"},
        {{.codeBytes = 3, .bits = "0101 0102"}, "01000000 00000000 00000000"},
    };
    for (auto [file, rows] : cases) {
        file.compression = 1;
        EXPECT_EQ(hexRows(loadBytes(file.bytes()).picture.image), rows) << file.bits;
    }
    const Bmp rle24{.size{3, 2},
                    .depth = 24,
                    .compression = 4,
                    .bits = "0003 010203 040506 070809 00 0000 0002 0100 02 0A0B0C"};
    EXPECT_EQ(hexRows(loadBytes(rle24.bytes()).picture.image), "010203040506070809 0000000A0B0C0A0B0C");
}

TEST_F(BmpFile, RefusalsGiveTheirReason) {
    // The first case has both depth and planes wrong and shows that depth is judged first. -4
    // times -3 is positive, so a check of the product alone would let it pass. As there are no
    // bits, shift 1 points one byte past the end of the file; shift -9 gives 62 - 9 = 53, inside
    // the 54 bytes of headers.
    const std::tuple<Bmp, LoadError, int> cases[] = {
        {{.planes = 2, .depth = 4}, LoadError::BmpDepth, 4},
        {{.planes = 2}, LoadError::BmpPlanes, 2},
        {{.depth = 4, .compression = 2}, LoadError::BmpCompression, 0},
        {{.depth = 1, .compression = 1}, LoadError::BmpCompression, 0},
        {{.depth = 8, .compression = 4}, LoadError::BmpCompression, 0},
        {{.size{0, 3}}, LoadError::Unreadable, 0},
        {{.size{-4, -3}}, LoadError::Unreadable, 0},
        {{.size{INT32_MAX, INT32_MAX}, .depth = 24}, LoadError::Unreadable, 0},
        {{.size{30000, 30000}, .compression = 1}, LoadError::Unreadable, 0},
        {{.shift = 1}, LoadError::Unreadable, 0},
        {{.shift = -9}, LoadError::Unreadable, 0},
    };
    for (const auto& [file, error, number] : cases) {
        const LoadResult result = loadBytes(file.bytes());
        EXPECT_EQ(std::pair(result.error, result.number), std::pair(error, number));
    }
    for (const auto& [type, error] : {std::pair{"IC", LoadError::BmpIcon},
                                      {"PT", LoadError::BmpPointer},
                                      {"CI", LoadError::BmpColorIcon},
                                      {"CP", LoadError::BmpColorPointer},
                                      {"BM", LoadError::Unreadable}})
        EXPECT_EQ(readBmpFile(openForReading(folder.write("type", type)).get()).error, error) << type;
}

}  // namespace
}  // namespace kv::test
