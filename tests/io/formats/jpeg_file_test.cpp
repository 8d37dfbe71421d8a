/*
 * Checks the JPEG reader against jpegtopnm and the writer against pnmtojpeg. Several cases take a
 * valid file and cut it, or use segment() and replaced() to exchange or repeat parts of it.
 */
#include "io/formats/format_fixture.h"

namespace kv::test {
namespace {

using JpegFile = FormatTest;
using enum PicKind;

/// The segment that starts with these bytes.
std::string segment(const std::string& file, std::string_view marker) {
    // A segment is a marker of two bytes and a length that counts itself but not the marker. Only
    // the low byte of the length is read, so the segment must be shorter than 256 bytes. The
    // marker must occur, or substr() throws.
    const std::size_t start = file.find(hex(marker));
    return file.substr(start, 2 + std::uint8_t(file[start + 3]));
}

std::string replaced(std::string file, const std::string& old, const std::string& bytes) {
    return file.replace(file.find(old), old.size(), bytes);
}

TEST_F(JpegFile, ReadsGrayAndColorWithOrWithoutAJfifSegment) {
    const std::pair<std::string, PicKind> cases[] = {
        {"", Color24}, {"-progressive", Color24}, {"-rgb", Color24}, {"-grayscale", Gray8}};
    for (const auto& [option, kind] : cases) {
        run("convert rose: -resize 69x45! ppm:- | pnmtojpeg " + option + " > file");
        EXPECT_TRUE(loadsAs("file", kind, "jpegtopnm file")) << option;
    }
    const std::string file = folder.read("file");
    folder.write("camera", replaced(file, segment(file, "FFE0"), hex("FFE1 0008 457869660000")));
    EXPECT_TRUE(samePixels(load("camera").picture.image, load("file").picture.image));
}

TEST_F(JpegFile, CmykKeepsItsBlackInk) {
    run("convert -size 8x8 'xc:cmyk(0,127,255,127)' -quality 100 inks.jpg");
    // Each channel is (255 - ink) * (255 - black) / 255: red is 255 * 128 / 255 = 128, green 128 *
    // 128 / 255 = 64, and blue 0.
    const Color color = colorAt(load("inks.jpg").picture.image, 0, 0);
    EXPECT_NEAR(color.red, 128, 1);
    EXPECT_NEAR(color.green, 64, 1);
    EXPECT_NEAR(color.blue, 0, 1);

    // Without Adobe's segment the values are inks. Those of a gray are the same in either colour space.
    run("convert -size 8x8 'xc:cmyk(127,127,127,191)' -quality 100 gray.jpg");
    // With Adobe's segment the stored values are inverted inks, so green is 128 * 64 / 255 = 32.
    // Without it the same stored values, 128 and 64, are taken as the inks themselves: 127 * 191 /
    // 255 = 95.
    const std::string file = folder.read("gray.jpg");
    EXPECT_NEAR(colorAt(loadBytes(file).picture.image, 0, 0).green, 32, 1);
    EXPECT_NEAR(colorAt(loadBytes(replaced(file, segment(file, "FFEE"), "")).picture.image, 0, 0).green, 95,
                1);
}

TEST_F(JpegFile, WritesTheSameBytesAsTheLibrarysOtherUsers) {
    const std::pair<JpegOptions, std::string> cases[] = {
        {{}, ""}, {{.quality = 5}, "-baseline -quality 5"}, {{.progressive = true}, "-progressive"}};
    for (const PicKind kind : {Gray8, Color8, Color24}) {
        const LoadedPicture picture = randomPicture(kind);
        ASSERT_EQ(save("a.png", picture), SaveResult::Saved);
        for (const auto& [options, arguments] : cases) {
            ASSERT_EQ(save("a.jpg", picture, {.jpeg = options}), SaveResult::Saved);
            run("pngtopam a.png | pnmtojpeg " + arguments + " | cmp - a.jpg");
        }
    }
}

TEST_F(JpegFile, APhotoCutShortOpensButATinyFileCannotKeepUsBusy) {
    run("convert rose: ppm:- | pnmtojpeg > file && pgmmake 0.5 8 8 | pnmtojpeg -progressive > scans");
    const std::string file = folder.read("file");
    EXPECT_TRUE(loadBytes(file.substr(0, file.size() - 200)));
    EXPECT_EQ(loadBytes(file.substr(0, 100)).error, LoadError::Unreadable);
    // The bytes are the sample depth, the height 46 and the width 70; both sides become 61440
    // while the data stays as small as it was.
    EXPECT_EQ(loadBytes(replaced(file, hex("08 002E 0046"), hex("08 F000 F000"))).error,
              LoadError::Unreadable);

    std::string scans = folder.read("scans");
    const std::string scan = segment(scans, "FFDA");
    // Copies of the first scan's header, without data, go in before the two bytes of the end
    // marker.
    for (int i = 0; i < 100; ++i) scans.insert(scans.size() - 2, scan);
    EXPECT_EQ(loadBytes(scans).error, LoadError::Unreadable);
}

}  // namespace
}  // namespace kv::test
