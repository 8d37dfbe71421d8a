#include <QComboBox>
#include <filesystem>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "config/language.h"
#include "config/text.h"
#include "platform/controls.h"
#include "platform/printing.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;
using testing::HasSubstr;

enum Control {
    kDialog = 900,
    kOk = 901,
    kCancel = 902,
    kJobProperties = 904,
    kQueues = 905,
    kFullPage = 906,
    kPreview = 907,
    kSizeX = 911,
    kSizeY = 912,
    kMillimetres = 914,
    kZoomX = 916,
    kPositionX = 922,
    kPositionY = 923,
    kShowPicture = 926,
    kCopies = 927,
    kBySize = 929,
    kByZoom = 930,
    kBottom = 933,
    kLeft = 934,
    kCentre = 937,
    kOwnSize = 938,
    kUseGamma = 941,
    kMoreGamma = 943,
    kPaperOk = 961,
    kPaper = 964,
    kPortrait = 966,
    kLandscape = 967,
    kAddTiles = 2103,
    kPrintTiles = 2109,
    kAllOpenPictures = 2135,
};

/// A print spooler of the test's own, with the queues "first", "second" and "uneven", whose papers are not
/// whole points.
class Printing : public testing::Test {
protected:
    Printing() {
        const std::string socket =
            jobs.outputOf(format("SPOOLER_OWNER=%d '%s' . first second uneven", getpid(), START_SPOOLER));
        options.spooler = socket.substr(0, socket.find('\n'));
    }

    /// Waits for a job, and gives the output of a command that finds it in $job.
    std::string inspect(Editor& editor, int job, const std::string& command) const {
        const std::string stem = jobs / format("job-%d", job);
        EXPECT_TRUE(editor.waitUntil([&] { return std::filesystem::exists(stem + ".pdf"); }));
        return jobs.outputOf("job='" + stem + "'; " + command);
    }

    const test::ScratchDirectory jobs;
    test::EditorOptions options;
};

void typeIn(Editor& editor, int id, const std::string& text) {
    editor.type(id, text);
    editor.key(Qt::Key_Tab);
}

/// In the job properties of the chosen queue.
void choosePaper(Editor& editor, const QString& name, Orientation orientation = Orientation::Portrait) {
    editor.click(kJobProperties);
    const int line = qobject_cast<QComboBox*>(test::widgetOf(editor.control(kPaper)))->findText(name);
    ASSERT_GE(line, 0) << name.toStdString();
    editor.select(kPaper, line);
    editor.click(orientation == Orientation::Portrait ? kPortrait : kLandscape);
    editor.click(kPaperOk);
}

TEST_F(Printing, EveryKindComesOutUprightAtItsPlaceAndSize) {
    Editor editor(options);
    int job = 0;
    for (const auto& [kind, bits] : {std::pair{PicKind::Color24, 24},
                                     {PicKind::Gray8, 8},
                                     {PicKind::Color8, 8},
                                     {PicKind::BlackWhite, 1}}) {
        // Black but for the upper right quarter.
        const auto colorOf = [](int x, int y) { return x >= 20 && y >= 10 ? kWhite : kBlack; };
        PictureWindow& window = editor.open(test::paintedBitmap({40, 20}, bits, colorOf), kind);
        if (kind == PicKind::Color8) window.palette = Palette::grayRamp();
        editor.choose(Cmd::Print);
        ASSERT_EQ(editor.modalId(), kDialog);
        editor.click(kMillimetres);
        editor.click(kBySize);
        typeIn(editor, kSizeX, "100");
        EXPECT_EQ(SpinButton(editor.control(kSizeY)).value(), 50);
        typeIn(editor, kPositionX, "30");
        typeIn(editor, kPositionY, "60");
        editor.click(kOk);

        // One pixel to the millimetre.
        std::istringstream found(
            inspect(editor, ++job,
                    "pdftoppm -r 25.4 -gray $job.pdf | convert - -threshold 50% -trim -format "
                    "'%w %h %[fx:page.x] %[fx:297-page.y-h] %[fx:p{75,12}]' info:"));
        std::vector<int> figures{std::istream_iterator<int>(found), {}};
        const auto near = [](int value) {
            return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2));
        };
        // The paper's margins, which cannot be printed on, are 6 mm at the sides and 13 mm below.
        EXPECT_THAT(figures, testing::ElementsAre(near(100), near(50), near(36), near(73), 1))
            << "job " << job;
    }
}

/// A one-pixel checkerboard in a black frame, which every renderer trims to the picture itself.
Bitmap framedCheckerboard(Size size) {
    return test::paintedBitmap(size, 8, [&](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1;
        return frame || (x + y) % 2 ? kBlack : kWhite;
    });
}

/// Black and white as a PGM file, stretched to `size` by the nearest pixel, and turned a quarter to the left
/// when `turned`.
std::string asPgm(const Bitmap& picture, Size size, bool turned) {
    std::string pgm =
        format("P5 %d %d 255\n", turned ? size.height : size.width, turned ? size.width : size.height);
    const auto add = [&](int x, int y) {
        const Color color =
            test::colorAt(picture, x * picture.width / size.width, y * picture.height / size.height);
        pgm += char(color == kBlack ? 0 : 255);
    };
    for (int row = 0; row < (turned ? size.width : size.height); ++row) {
        for (int column = 0; column < (turned ? size.height : size.width); ++column) {
            if (turned) {
                add(size.width - 1 - row, size.height - 1 - column);
            } else {
                add(column, size.height - 1 - row);
            }
        }
    }
    return pgm;
}

TEST_F(Printing, APictureComesOutPixelForPixelInEveryRendererAtEveryZoom) {
    // Each paper's printable area begins 18 pt right of the sheet's left edge and ends 36 pt above its bottom
    // edge, or at the edges themselves without borders: at 600 dots per inch, column 150 and row
    // floor((height - 36) * 600 / 72). The sheet of envelope DL is 311 by 623 pt, that of JIS B5 518 by 727;
    // the queue "uneven" has A4 as 595.28 by 841.89 and a paper of 300.5 by 500.25. The spooler turns a
    // landscape page a quarter to the left, so that the picture's left edge lies 300 pixels above the bottom
    // of the sheet and its lower edge 18 pt left of the right edge, at column floor((width - 18) * 600 / 72).
    struct Case {
        int queue;
        const char* paper;
        Size size;
        int percent;
        Point corner;
        Orientation orientation = Orientation::Portrait;
    };
    enum Queue { kGeneric = 0, kUneven = 2 };
    const Case cases[] = {
        {kGeneric, "A4", {121, 81}, 100, {150, 6716 - 81}},
        {kGeneric, "Letter", {121, 81}, 100, {150, 6300 - 81}},
        {kGeneric, "DL", {121, 81}, 100, {150, 4891 - 81}},
        {kGeneric, "JIS B5", {121, 81}, 100, {150, 5758 - 81}},
        {kGeneric, "A5 (Borderless)", {121, 81}, 100, {0, 4958 - 81}},
        // Two bands of the picture meet in its 2098th row from the bottom.
        {kGeneric, "DL", {2000, 2200}, 100, {150, 4891 - 2200}},
        {kUneven, "A4", {121, 81}, 100, {150, 6715 - 81}},
        {kUneven, "A4 (Borderless)", {121, 81}, 100, {0, 7015 - 81}},
        {kUneven, "Odd", {121, 81}, 100, {150, 3868 - 81}},
        {kGeneric, "A4", {121, 81}, 200, {150, 6716 - 162}},
        // A pixel of the picture takes one or two of the printer's, 181 by 121 in all.
        {kGeneric, "A4", {121, 81}, 150, {150, 6716 - 121}},
        {kUneven, "Odd", {121, 81}, 150, {150, 3868 - 121}},
        // Bands meet where the picture is stretched.
        {kGeneric, "A4", {2100, 2100}, 200, {150, 6716 - 4200}},
        {kGeneric, "A4", {121, 81}, 100, {4808 - 81, 7016 - 300 - 121}, Orientation::Landscape},
        {kUneven, "A4", {121, 81}, 150, {4810 - 121, 7015 - 300 - 181}, Orientation::Landscape},
    };
    // Each renders the page at the printer's 600 dots per inch and tells where the framed picture is, how
    // many gray levels it has and in how many pixels it differs from the picture.
    const std::pair<const char*, const char*> renderers[] = {
        {"poppler", "pdftoppm -r 600 -gray $job.pdf"},
        {"cairo", "pdftocairo -png -gray -r 600 -singlefile $job.pdf -"},
        {"Ghostscript", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r600 -sOutputFile=- $job.pdf"},
    };
    Editor editor(options);
    int job = 0;
    for (const auto& [queue, paper, size, percent, corner, orientation] : cases) {
        const Bitmap picture = framedCheckerboard(size);
        const Size printed{size.width * percent / 100, size.height * percent / 100};
        const bool turned = orientation == Orientation::Landscape;
        const std::string expected =
            jobs.write(format("expected-%d.pgm", job + 1), asPgm(picture, printed, turned));
        editor.open(picture, PicKind::Gray8);
        editor.choose(Cmd::Print);
        editor.select(kQueues, queue);
        choosePaper(editor, paper, orientation);
        editor.click(kByZoom);
        typeIn(editor, kZoomX, std::to_string(percent));
        editor.click(kLeft);
        editor.click(kBottom);
        editor.click(kOk);
        ++job;
        for (const auto& [renderer, command] : renderers) {
            EXPECT_EQ(
                inspect(editor, job,
                        std::string(command) +
                            " | convert - -trim -format '%w %h %[fx:page.x] %[fx:page.y] %k ' -write "
                            "info:place +repage trimmed.pgm; cat place; compare -metric AE trimmed.pgm '" +
                            expected + "' null: 2>&1; true"),
                format("%d %d %d %d 2 0", turned ? printed.height : printed.width,
                       turned ? printed.width : printed.height, corner.x, corner.y))
                << paper << (turned ? " turned" : "") << " of queue " << queue << ", " << size.width << " by "
                << size.height << " at " << percent << " %, in " << renderer;
        }
    }
}

TEST_F(Printing, TheJobGoesToTheChosenQueueWithItsNameAndCopies) {
    Editor editor(options);
    editor.open(test::randomBitmap(40, 20, 24), PicKind::Color24, "/photos/lake.png");
    // Neither way out prints, nor keeps the layout.
    for (const auto& cancel : std::initializer_list<std::function<void()>>{
             [&] { editor.click(kCancel); }, [&] { editor.modal()->close(); }}) {
        editor.choose(Cmd::Print);
        editor.click(kFullPage);
        cancel();
        editor.settle();
        EXPECT_EQ(editor.modal(), nullptr);
    }
    editor.choose(Cmd::Print);
    EXPECT_EQ(SpinButton(editor.control(kSizeX)).value(), 40) << "the picture keeps its layout";
    editor.select(kQueues, 1);
    typeIn(editor, kCopies, "3");
    editor.click(kFullPage);
    editor.click(kOk);
    const std::string report = inspect(editor, 1, "cat $job.txt; pdfinfo $job.pdf | tr -s ' '");
    EXPECT_THAT(report, testing::StartsWith("second\nlake.png\n"));
    EXPECT_THAT(report, HasSubstr("Pages: 3\n"));
    EXPECT_THAT(report, HasSubstr("Title: lake.png\n"));
}

TEST_F(Printing, ATiledPictureIsPrintedInColour) {
    Editor editor(options);
    editor.open(test::paintedBitmap({8, 8}, 24, [](int, int) { return Color::rgb(255, 128, 0); }));
    editor.choose(Cmd::MultiPicture);
    for (const int id : {kAllOpenPictures, kAddTiles, kPrintTiles}) editor.click(id);
    editor.click(kFullPage);
    editor.click(kOk);
    // At the printer's resolution, where the renderer has no pixels to average.
    EXPECT_EQ(
        inspect(
            editor, 1,
            "pdftoppm -r 600 -x 2362 -y 4724 -W 1 -H 1 $job.pdf | convert - -format '%[hex:p{0,0}]' info:"),
        "FF8000");
    EXPECT_EQ(app().windowList.count(), 1);
}

TEST_F(Printing, ThePictureIsDraggedInThePreview) {
    Editor editor(options);
    editor.open(test::paintedBitmap({8, 8}, 24, [](int, int) { return Color::rgb(255, 128, 0); }));
    editor.choose(Cmd::Print);
    editor.click(kFullPage);
    editor.click(kShowPicture);
    const Window preview = editor.control(kPreview);
    const Point middle{preview.size().width / 2, preview.size().height / 2};
    const Point above = middle + Point{0, preview.size().height * 2 / 5};
    EXPECT_EQ(test::colorAt(editor.shown(preview), above.x, above.y), kWhite);
    editor.drag(preview, {middle, above});
    EXPECT_EQ(test::colorAt(editor.shown(preview), above.x, above.y), Color::rgb(255, 128, 0));
    EXPECT_GT(SpinButton(editor.control(kPositionY)).value(), 2000);
}

TEST_F(Printing, ExtremeLayoutsAreHarmlessAndThePictureStaysAsItWas) {
    Editor editor(options);
    const Bitmap pixels = test::randomBitmap(400, 200, 8);
    const PictureWindow& window = editor.open(pixels);
    for (const auto& [zoom, position] :
         {std::pair{"0", "0"}, {"99999", "-99999"}, {"99999", "99999"}, {"1", "0"}}) {
        editor.choose(Cmd::Print);
        for (const int id : {kByZoom, kMillimetres, kMoreGamma, kUseGamma, kShowPicture}) editor.click(id);
        typeIn(editor, kZoomX, zoom);
        typeIn(editor, kPositionX, position);
        editor.click(kOk);
        EXPECT_EQ(editor.modal(), nullptr) << zoom << " % at " << position << ": " << editor.message();
        editor.cancelAll();
    }
    EXPECT_TRUE(test::samePixels(window.picture, pixels));
}

TEST_F(Printing, ARefusedJobIsReported) {
    Editor editor(options);
    editor.open(test::randomBitmap(40, 20, 24));
    editor.choose(Cmd::Print);
    ASSERT_TRUE(jobs.run("PATH=$PATH:/usr/sbin cupsreject first second"));
    editor.click(kOk);
    EXPECT_EQ(editor.message(), textOf("PRT_FAILED"));
}

TEST_F(Printing, TheDialogsAreTidy) {
    for (const bool properties : {false, true}) {
        test::expectTidyEverywhere(
            [&](Editor& editor) {
                editor.open(test::randomBitmap(400, 200, 24));
                editor.choose(Cmd::Print);
                if (properties) editor.click(kJobProperties);
                EXPECT_EQ(editor.modalId(), properties ? 960 : kDialog);
                return editor.modal();
            },
            options);
    }
}

TEST(NoPrinter, IsSaidInPlaceOfTheDialog) {
    Editor editor;
    editor.open(test::randomBitmap(40, 20, 24));
    editor.choose(Cmd::Print);
    EXPECT_EQ(editor.message(), textOf("DruckenNichtMoeglich"));
}

}  // namespace
}  // namespace kv
