/*
 * Carries pictures between the code under test, files in a scratch folder and command line tools.
 * Tests compare either hex text or 24-bit bitmaps: shown() converts what was loaded, printedBy()
 * parses what a command prints, and loadsAs() sets the two against each other.
 */
#include "io/formats/format_fixture.h"

#include <sstream>

#include "picture/convert.h"

namespace kv::test {

std::string hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < packed.size(); i += 2)
        bytes += char(std::stoi(packed.substr(i, 2), nullptr, 16));
    return bytes;
}

// Padding at the end of a row is left out: 2 pixels of 24 bits give 6 bytes, 9 pixels of 1 bit
// give 2. A bitmap without rows gives an empty text, which tests use to expect a refusal.
std::string hexRows(const BitmapDesc& bitmap) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int y = 0; y < bitmap.height; ++y) {
        if (y > 0) text += ' ';
        for (int i = 0; i < (bitmap.width * bitmap.bitsPerPixel + 7) / 8; ++i)
            text += {kDigits[bitmap.row(y)[i] / 16], kDigits[bitmap.row(y)[i] % 16]};
    }
    return text;
}

LoadedPicture randomPicture(PicKind kind, Size size) {
    LoadedPicture picture{.image = randomBitmap(size.width, size.height, bitsPerPixelOf(kind)), .kind = kind};
    if (kind == PicKind::Color8) {
        // The colours come from one row of 256 random pixels. The palette's count serves as the
        // position in that row and ends as the number of entries.
        const Bitmap colors = randomBitmap(256, 1, 24, 2);
        for (Color& entry : picture.palette.entries) entry = colorAt(colors, picture.palette.count++, 0);
    }
    return picture;
}

Bitmap shown(const LoadedPicture& picture) {
    return convertImage(picture.image, picture.kind, picture.palette, PicKind::Color24).image;
}

LoadResult FormatTest::load(std::string_view name, const LoadOptions& options) const {
    return loadBitmapFile(folder / name, options);
}

LoadResult FormatTest::loadBytes(std::string_view bytes) const {
    return loadBitmapFile(folder.write("bytes", bytes));
}

SaveResult FormatTest::save(std::string_view name, const LoadedPicture& picture,
                            const SaveOptions& options) const {
    return saveBitmapFile(folder / name, fileTypeForName(name, FileType::None),
                          {picture.image, picture.kind, picture.palette, picture.alpha}, options);
}

void FormatTest::run(const std::string& command) const {
    // The parentheses let the redirection catch the errors of a whole pipe or list of commands,
    // not just those of its last one.
    EXPECT_TRUE(folder.run("(" + command + ") 2> errors")) << command << "\n" << folder.read("errors");
}

Bitmap FormatTest::printedBy(const std::string& command) const {
    // The tools bring any PNM to three channels of one byte each, and flip it because a Bitmap
    // starts with its bottom row.
    run(command + " | ppmtoppm | pamdepth 255 | pamflip -topbottom > printed");
    std::istringstream ppm(folder.read("printed"));
    // After the header exactly one character is ignored: skipping white space would also swallow
    // pixel bytes that look like it. The file has red first, the bitmap blue, hence the channel
    // order 2, 1, 0.
    std::string skipped;
    Size size;
    (ppm >> skipped >> size.width >> size.height >> skipped).ignore();
    Bitmap image = Bitmap::create(size.width, size.height, 24);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (const int channel : {2, 1, 0}) image.pixel(x, y)[channel] = std::uint8_t(ppm.get());
        }
    }
    return image;
}

testing::AssertionResult FormatTest::loadsAs(const std::string& name, PicKind kind,
                                             const std::string& command) const {
    const LoadResult result = load(name);
    if (result.picture.kind != kind)
        return testing::AssertionFailure()
               << "kind " << int(result.picture.kind) << ", error " << int(result.error);
    return samePixels(shown(result.picture), printedBy(command));
}

}  // namespace kv::test
