/*
 * Tests the text tool by rendering short strings in an editor and inspecting the pixels that come
 * out. The tests share one fixture: a render leaves its result in the tool, and later measuring,
 * painting or stamping works on that result, so the order of calls matters. The checks cover grey
 * levels, orientation, repeatability, fixed checksums, stamp colour, and text that is blank or too
 * large.
 */
#include "window/tools/text_tool.h"

#include <set>

#include "support/editor/editor.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so each one starts with its own editor and no
// render call made yet.
class Lettering : public testing::Test {
protected:
    void render(const std::string& text, int size, int degrees = 0, Antialias antialias = Antialias::Off,
                const std::string& face = "DejaVu Sans") {
        editor.run([&] { tool.rebuildText({text, {face, size}, degrees}, antialias); });
    }

    /// The text in white, in a black picture that it just fills.
    Bitmap shape() {
        // The window takes its size from the tool's current text, so render must come first when a
        // test wants a particular string.
        PictureWindow& window = editor.open(Bitmap::filled(tool.size(), 0));
        tool.paintAt(window, {tool.size().width / 2, tool.size().height / 2}, kWhite);
        return window.picture;
    }

    std::set<int> levels() {
        const Bitmap text = shape();
        std::set<int> found;
        // Reading stops at the picture's width, so padding at the end of a row never counts as a
        // level. The set sorts the values, which lets tests list them in ascending order.
        for (int y = 0; y < text.height; ++y) found.insert(text.row(y), text.row(y) + text.width);
        return found;
    }

    // Members are initialised in declaration order, so the editor exists before workspace() is
    // asked for the tool. Keep it above the reference.
    Editor editor;
    TextTool& tool = *workspace().textTool;
};

TEST_F(Lettering, AnyTextHasTwoLevelsAtAnySizeAndFiveWithAntialiasing) {
    // This has to run before the first render, which would replace the outline being checked.
    EXPECT_FALSE(tool.outline().empty()) << "the first text needs no calculation";
    for (const int size : {12, 300}) {
        render("Ωßжf", size, 30);
        EXPECT_THAT(levels(), ElementsAre(0, 255));
    }
    render("Ωßжf", 100);
    const Size hard = tool.size();
    render("Ωßжf", 100, 0, Antialias::On);
    EXPECT_THAT(levels(), ElementsAre(0, 64, 128, 192, 255));
    EXPECT_NEAR(tool.size().width, hard.width, 3);
}

TEST_F(Lettering, TextStandsUprightAndTurnsCounterClockwise) {
    // The corner that an L leaves open: upper right, then upper left, lower left and lower right.
    const Point openCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    // Row 0 is the bottom of the picture, so at quarter 0 the corner {1, 1} reads the last pixel
    // of the last row, the upper right. That one must be black and the other three white. At
    // quarter 1 the gap moves to {0, 1}, the upper left.
    for (int quarter = 0; quarter < 4; ++quarter) {
        render("L", 100, 90 * quarter);
        const Bitmap letter = shape();
        // An odd number of quarter turns lays the letter on its side, so its height of about 73
        // pixels is then found in the width.
        EXPECT_NEAR(quarter % 2 ? letter.width : letter.height, 73, 1);
        for (const Point corner : openCorners) {
            EXPECT_EQ(*letter.pixel(corner.x * (letter.width - 1), corner.y * (letter.height - 1)),
                      corner == openCorners[quarter] ? 0 : 255);
        }
    }
}

TEST_F(Lettering, TheSameLineAlwaysGivesTheSamePixels) {
    struct Case {
        int size;
        int degrees;
        Antialias antialias;
    };
    // The first entry names Case so that the list's element type can be deduced; the others can
    // then be bare braces.
    for (const auto& [size, degrees, antialias] : {Case{24, 0, Antialias::Off},
                                                   {37, 30, Antialias::Off},
                                                   {100, 45, Antialias::Off},
                                                   {37, 0, Antialias::On}}) {
        // Painting opens windows, and whatever they draw uses the same font files.
        render("Kestrovane fiWAVy", size, degrees, antialias);
        const Bitmap first = shape();
        // Another angle in between makes the tool replace its result, so the last render can't
        // pass merely by leaving the first one in place.
        render("Kestrovane fiWAVy", size, degrees + 90, antialias);
        shape();
        render("Kestrovane fiWAVy", size, degrees, antialias);
        EXPECT_TRUE(samePixels(shape(), first)) << size << " pixels at " << degrees << " degrees";
    }
}

/// FNV-1a of the size and the pixels.
std::uint64_t checksum(const BitmapDesc& bitmap) {
    // The sides go in first, low byte first, so equal bytes in a 2 by 3 and a 3 by 2 picture give
    // different input. A width of 300 adds 44, 1, 0, 0. The sum wraps modulo 2^64.
    std::uint64_t sum = 14695981039346656037u;
    const auto add = [&](std::uint8_t byte) { sum = (sum ^ byte) * 1099511628211u; };
    for (const int side : {bitmap.width, bitmap.height}) {
        for (int shift = 0; shift < 32; shift += 8) add(std::uint8_t(side >> shift));
    }
    // for_each copies the lambda, but the copy still refers to the same sum.
    for (int y = 0; y < bitmap.height; ++y) std::for_each(bitmap.row(y), bitmap.row(y) + bitmap.width, add);
    return sum;
}

TEST_F(Lettering, KeepsThePixelsThatItHasAlwaysGiven) {
    struct Case {
        const char* face;
        int size;
        int degrees;
        Antialias antialias;
        std::uint64_t checksum;
    };
    // Fonts with hints of their own, one that is not made of tables, one of compact outlines, and a variable
    // one at its default, which the font engine hints itself.
    for (const auto& [face, size, degrees, antialias, expected] :
         {Case{"DejaVu Sans", 24, 0, Antialias::On, 9987618540825458203u},
          {"DejaVu Sans", 13, 0, Antialias::Off, 6036937719046934707u},
          {"DejaVu Sans", 37, 30, Antialias::Off, 864851911998344902u},
          {"DejaVu Sans Bold", 100, 45, Antialias::On, 2334414362772237072u},
          {"DejaVu Serif", 24, 270, Antialias::On, 10597458570619523573u},
          {"Nimbus Roman", 40, 0, Antialias::On, 17398984657511683643u},
          {"C059", 33, 0, Antialias::On, 18425986052538055151u},
          {"Inter", 24, 0, Antialias::On, 18142227312706243336u},
          {"Inter", 61, 10, Antialias::Off, 3146499318940213442u}}) {
        render("Kestrovane fiWAVy 0.8%", size, degrees, antialias, face);
        // One changed pixel or a picture one column wider is enough to alter the sum, which tells
        // that something differs but not where.
        EXPECT_EQ(checksum(shape()), expected) << face << " " << size << " at " << degrees << " degrees";
    }
}

TEST_F(Lettering, TheStampIsBlackUntilItIsFilledFromAPicture) {
    constexpr Color kGreen = Color::rgb(0, 200, 0);
    PictureWindow& green = editor.open(paintedBitmap({99, 99}, 24, [&](int, int) { return kGreen; }));
    PictureWindow& paper = editor.open(paintedBitmap({99, 99}, 24, [](int, int) { return kWhite; }));
    render("I", 50);
    tool.fillFrom(green, {50, 50});
    tool.stampAt(paper, {50, 50});
    EXPECT_EQ(colorAt(paper.picture, 50, 50), kGreen);
    // Rendering the same letter again must drop the green fill. The second stamp lands on the
    // pixel that the first one turned green, so black there proves it was painted anew.
    render("I", 50);
    tool.stampAt(paper, {50, 50});
    EXPECT_EQ(colorAt(paper.picture, 50, 50), kBlack);
}

TEST_F(Lettering, ABlankTextChangesNothingAndOneTooLargeKeepsTheOld) {
    render("I", 50);
    const Size before = tool.size();
    render(std::string(256, 'W'), 500);
    editor.answer(Editor::kOk);
    EXPECT_EQ(tool.size(), before);

    // With a single pixel, the default point {} is the whole picture. The window serves both blank
    // strings, and either a dialog or a modified picture layer fails the check.
    PictureWindow& window = editor.open(Bitmap::filled({1, 1}, 0));
    for (const char* blank : {"", "  "}) {
        render(blank, 50);
        tool.fillFrom(window, {});
        tool.stampAt(window, {});
        tool.paintAt(window, {}, kWhite);
        EXPECT_FALSE(editor.modal() || window.isModified(kPictureLayer));
    }
}

}  // namespace
}  // namespace kv::test
