/*
 * Operates the dialogs of the single-picture operations as a user would, by typing, clicking and
 * pressing keys. Tests that run for each dialog check layout, Esc and Enter; the others cover what
 * one dialog does with limits, linked fields, previews and remembered settings. Results are read
 * from the active picture, which is the new window or, when the new-window switch is off, the
 * source itself. The helpers at the top read controls and open the dialogs.
 */
#include "ops/conversion.h"
#include "picture/brightness.h"
#include "picture/convert.h"
#include "support/editor/editor.h"

namespace kv::test {
namespace {

int valueOf(Editor& editor, int id) {
    return SpinButton(editor.control(id)).value();
}

bool isChecked(Editor& editor, int id) {
    return Button(editor.control(id)).isChecked();
}

/// Types a number and leaves its field.
void enter(Editor& editor, int id, int number) {
    editor.type(id, std::to_string(number));
    // Leaving the field makes the dialog limit the number and update linked fields. The focus
    // moves to the next field, where the size test goes on typing.
    editor.key(Qt::Key_Tab);
}

Bitmap plain(Size size, Color color, int bitsPerPixel = 24) {
    return paintedBitmap(size, bitsPerPixel, [=](int, int) { return color; });
}

Point centreOf(const Window& window) {
    return {window.size().width / 2, window.size().height / 2};
}

// Samples the control as drawn on screen; the middle keeps clear of any frame around it.
Color shownAtCentre(Editor& editor, int id) {
    const Point centre = centreOf(editor.control(id));
    return colorAt(editor.shown(editor.control(id)), centre.x, centre.y);
}

/// Also for the dialogs that no menu item opens.
void openDialog(Editor& editor, int command) {
    if (command == Cmd::ConvertMenu) return editor.run([] { app().convertDialog->runFor(nullptr); });
    if (command != Cmd::Mirror) return editor.choose(command);
    // Posting needs an active picture and only queues the command. Without settling, the caller
    // would look for the dialog before it is open.
    app().activePicture->frame().post(Command{command});
    editor.settle();
}

// The parameter is the command that opens the dialog, so a dialog added to the list below gets
// both tests.
class OperationDialogs : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Each, OperationDialogs,
                         testing::Values(Cmd::NewPicture, Cmd::ConvertMenu, Cmd::Rotate, Cmd::Mirror,
                                         Cmd::Border, Cmd::Scale, Cmd::BrightnessContrast,
                                         Cmd::ReplaceColor));

TEST_P(OperationDialogs, IsTidy) {
    expectTidyEverywhere([](Editor& editor) {
        editor.open(randomBitmap(640, 480, 24));
        openDialog(editor, GetParam());
        return editor.modal();
    });
}

TEST_P(OperationDialogs, DoesNothingOnEscAndOpensANewWindowOnEnter) {
    Editor editor;
    const PictureWindow& source = editor.open(randomBitmap(1, 7, 8));
    openDialog(editor, GetParam());
    editor.key(Qt::Key_Escape);
    ASSERT_TRUE(editor.waitUntil([&] { return !editor.modal(); }));
    EXPECT_EQ(app().windowList.count(), 1);

    openDialog(editor, GetParam());
    editor.key(Qt::Key_Return);
    EXPECT_FALSE(editor.modal());
    // Number 1 also shows that the cancelled run before used up no window number.
    EXPECT_EQ(app().activePicture->fileName, "new_1");
    EXPECT_FALSE(source.isModified(kPictureLayer));
}

TEST(EmptyWindowDialog, EstimatesMemoryRefusesNoPixelsAndFillsWithTheBackground) {
    enum { kKind = 1352, kWidth = 1356, kHeight = 1357, kMemory = 1358, kOk = 1359 };
    Editor editor;
    settings().background = Color::rgb(255, 0, 0);
    editor.choose(Cmd::NewPicture);
    // 640 * 480 * 3 = 921,600 bytes make 0.88 MB.
    EXPECT_EQ(editor.control(kMemory).text(), "Memory required: 0.88 MB");
    editor.type(kWidth, "99999");
    editor.type(kHeight, "30000");
    // The width counts as 30000, not 99999: 30000 * 30000 * 3 bytes are 2574.92 MB, a byte count
    // beyond a signed 32-bit integer.
    EXPECT_EQ(editor.control(kMemory).text(), "Memory required: 2574.92 MB");
    editor.select(kKind, 0);
    editor.type(kWidth, "0");
    editor.type(kHeight, "5");
    editor.click(kOk);
    // Answering the refusal closes the dialog as well, and no window is left.
    editor.answer(Editor::kOk);
    EXPECT_FALSE(editor.modal());
    EXPECT_EQ(app().windowList.count(), 0);

    editor.choose(Cmd::NewPicture);
    editor.click(kOk);
    // The reopened dialog starts from the refused entries with the width raised from 0 to 1. Red
    // is stored in a gray picture as its brightness, 54.
    EXPECT_TRUE(samePixels(app().activePicture->picture, Bitmap::filled({1, 5}, 54)));
}

TEST(ConvertDialog, OffersTheOtherKindsAndForgetsItsSwitch) {
    enum { kKind = 1151, kOk = 1153, kNewWindow = 1156 };
    Editor editor;
    const Bitmap gray = randomBitmap(9, 9, 8);
    const PictureWindow& window = editor.open(gray);
    openDialog(editor, Cmd::ConvertMenu);
    editor.select(kKind, 2);
    // Turns the switch off, so the open window itself is converted and the reference to it shows
    // the new kind.
    editor.click(kNewWindow);
    editor.click(kOk);
    EXPECT_EQ(window.kind, PicKind::Color24);

    openDialog(editor, Cmd::ConvertMenu);
    // Unlike the rotate dialog, this one does not keep the switch: it is on again.
    EXPECT_TRUE(isChecked(editor, kNewWindow));
    // Nothing is selected this time. For a 24-bit source the preselected kind is black/white, with
    // diffusion.
    editor.click(kOk);
    EXPECT_TRUE(samePixels(
        app().activePicture->picture,
        convertImage(window.picture, window.kind, {}, PicKind::BlackWhite, {.diffuse = true}).image));
}

TEST(RotateDialog, TakesATypedAngleWithinItsLimitsAndRemembersIt) {
    enum { kNewWindow = 1171, kAngle = 1172, kThreeQuarterTurn = 1175 };
    Editor editor;
    const Bitmap bits = randomBitmap(90, 70, 1);
    const PictureWindow& window = editor.open(bits);
    editor.choose(Cmd::Rotate);
    editor.click(kThreeQuarterTurn);
    EXPECT_EQ(valueOf(editor, kAngle), 270);
    editor.click(kNewWindow);
    editor.type(kAngle, "-400");
    editor.key(Qt::Key_Return);
    // -400 is limited to -359, not wrapped to -40. The pixels are found in the source window
    // because the new-window switch was clicked off.
    EXPECT_TRUE(samePixels(window.picture, rotateBitmap(bits, -359, kWhite)));

    // A restart shows that angle and switch are stored outside the running program.
    editor.restart();
    editor.open(bits);
    editor.choose(Cmd::Rotate);
    EXPECT_EQ(valueOf(editor, kAngle), -359);
    EXPECT_FALSE(isChecked(editor, kNewWindow));
    editor.key(Qt::Key_7);
    EXPECT_EQ(valueOf(editor, kAngle), 7) << "typing replaces the number that the dialog opens with";
}

TEST(MirrorDialog, FlipsInTheDirectionChosenLast) {
    enum { kVertical = 1082, kOk = 1085 };
    Editor editor;
    const PictureWindow& source = editor.open(randomBitmap(5, 4, 24));
    openDialog(editor, Cmd::Mirror);
    editor.click(kVertical);
    editor.click(kOk);
    // In 4 rows, row 0 moves to row 3.
    EXPECT_EQ(colorAt(app().activePicture->picture, 0, 3), colorAt(source.picture, 0, 0));
    // The active picture is now the flipped one. Flipping it again without choosing a direction
    // restores the source only if vertical was remembered.
    openDialog(editor, Cmd::Mirror);
    editor.click(kOk);
    EXPECT_TRUE(samePixels(app().activePicture->picture, source.picture));
}

TEST(BorderDialog, CorrectsMarginsThatLeaveNothingOrTooMuch) {
    enum { kNorth = 1162, kSouth = 1166, kWest = 1167, kEast = 1168, kOk = 1182 };
    Editor editor;
    const PictureWindow& source = editor.open(randomBitmap(15, 15, 8));
    editor.choose(Cmd::Border);
    for (const int id : {kNorth, kSouth}) editor.type(id, "-10");
    editor.type(kWest, "30000");
    editor.type(kEast, "-1");
    editor.click(kOk);
    EXPECT_THAT(editor.message(), testing::HasSubstr("corrected"));
    editor.answer(Editor::kOk);
    const Bitmap& result = app().activePicture->picture;
    ASSERT_EQ(result.size(), (Size{30000, 1}));
    // North and south would remove 20 of 15 rows, so they are cut to 7 each and middle row 7
    // remains. East -1 leaves columns 0 to 13; west shrinks to 29986 so that 29986 + 14 = 30000,
    // which puts column 13 last.
    EXPECT_EQ(colorAt(result, 29999, 0), colorAt(source.picture, 13, 7));
}

TEST(SizeDialog, KeepsPixelsAndPercentagesInStep) {
    enum {
        kOk = 1501,
        kProportional = 1511,
        kPercentWidth,
        kPercentHeight,
        kWidth = 1516,
        kHeight,
        kPreset150 = 1522
    };
    Editor editor;
    editor.open(randomBitmap(640, 480, 8));
    // The order is width, height, width in percent, height in percent.
    const auto fields = [&] {
        return std::array{valueOf(editor, kWidth), valueOf(editor, kHeight), valueOf(editor, kPercentWidth),
                          valueOf(editor, kPercentHeight)};
    };
    editor.choose(Cmd::Scale);
    // 100 / 640 is 15.6 percent; percentages are cut off, not rounded.
    EXPECT_EQ(fields(), (std::array{100, 75, 15, 15}));
    enter(editor, kWidth, 320);
    EXPECT_EQ(fields(), (std::array{320, 240, 50, 50}));
    editor.key(Qt::Key_6);  // replaces all of the height, which has just grown by a digit
    EXPECT_EQ(valueOf(editor, kHeight), 6);
    enter(editor, kHeight, 30000);
    // In proportion, height 30000 asks for width 40000. That is limited to 30000, which pulls the
    // height back to 22500; both are 4687.5 percent of the original.
    EXPECT_EQ(fields(), (std::array{30000, 22500, 4687, 4687}));
    editor.click(kPreset150);
    EXPECT_EQ(fields(), (std::array{960, 720, 150, 150}));
    editor.click(kProportional);
    enter(editor, kPercentHeight, 10);
    // With the proportions released, the new height leaves the width alone.
    EXPECT_EQ(fields(), (std::array{960, 48, 150, 10}));
    editor.click(kProportional);
    // Locking them again adapts the width to the height, the side entered last.
    EXPECT_EQ(fields(), (std::array{64, 48, 10, 10}));

    editor.type(kPercentWidth, "20");
    editor.key(Qt::Key_Return);
    EXPECT_EQ(app().activePicture->picture.size(), (Size{128, 96}));
    editor.choose(Cmd::ScaleLastPercent);
    // The last 20 percent now apply to the 128 by 96 result: 25.6 and 19.2 are rounded to 26 and
    // 19.
    EXPECT_EQ(app().activePicture->picture.size(), (Size{26, 19}));
}

TEST(BrightnessContrastDialog, PreviewsTheChosenLayerWithoutTheMaskAndAppliesWithIt) {
    enum {
        kBrightness = 1552,
        kRespectMask = 1553,
        kOnPicture = 1557,
        kOnMask = 1558,
        kPreview = 1562,
        kOk = 1568
    };
    Editor editor;
    PictureWindow& window = editor.open(plain({30, 30}, Color::rgb(10, 20, 30)));
    editor.choose(Cmd::BrightnessContrast);
    // Without a mask there is neither a layer to choose nor anything to respect.
    EXPECT_FALSE(editor.control(kOnMask).isEnabled() || editor.control(kRespectMask).isEnabled());
    editor.cancelAll();

    // Set before the dialog opens, which then offers the mask controls.
    window.mask = Bitmap::filled({30, 30}, 51);
    editor.choose(Cmd::BrightnessContrast);
    enter(editor, kBrightness, 50);
    // The full 50 is added to each channel although the mask is 51 throughout: the preview leaves
    // the mask out.
    EXPECT_EQ(shownAtCentre(editor, kPreview), Color::rgb(60, 70, 80));
    editor.click(kOnMask);
    EXPECT_EQ(shownAtCentre(editor, kPreview), Color::gray(101));
    EXPECT_FALSE(editor.control(kRespectMask).isEnabled());
    editor.click(kOnPicture);
    editor.click(kOk);

    // The function changes the pixels even of a const Bitmap, so it must work on a clone and not
    // on the window's own bits.
    const Bitmap expected = window.picture.clone();
    brightnessContrastBitmap(expected, {.brightness = 50}, window.mask);
    EXPECT_TRUE(samePixels(app().activePicture->picture, expected));
    EXPECT_EQ(config().getInt("CONFIG_KH_HELLIGKEIT", 0), 50);
}

TEST(ColorReplaceDialog, CtrlTriesTheColourUnderThePointerAndAClickKeepsIt) {
    enum { kOk = 1231, kSearchValues = 1241, kSearchField = 1268, kPreview = 1284 };
    constexpr Color kRed = Color::rgb(255, 0, 0);
    constexpr Color kGreen = Color::rgb(0, 255, 0);
    Editor editor;
    editor.open(plain({30, 30}, kRed));
    editor.choose(Cmd::ReplaceColor);
    const Window preview = editor.control(kPreview);
    const Point centre = centreOf(preview);

    editor.move(preview, centre, Qt::ControlModifier);
    EXPECT_EQ(editor.control(kSearchValues).text(), "RGB:255   0   0");
    // Without Ctrl the search colour falls back to the one set before, which the red picture does
    // not contain, so the preview shows no replacement.
    editor.move(preview, centre + Point{1, 1});
    EXPECT_EQ(editor.control(kSearchValues).text(), "RGB:255   0 255");
    EXPECT_EQ(shownAtCentre(editor, kPreview), kRed);

    // A drag with a single point is a click. Moving off the preview afterwards shows that the
    // colour stays.
    editor.drag(preview, {centre}, {.keys = Qt::ControlModifier});
    editor.move(preview, {-5, -5});
    EXPECT_EQ(shownAtCentre(editor, kSearchField), kRed);
    EXPECT_EQ(shownAtCentre(editor, kPreview), kGreen);
    editor.click(kOk);
    EXPECT_TRUE(samePixels(app().activePicture->picture, plain({30, 30}, kGreen)));
    EXPECT_TRUE(app().activePicture->mask);
    // The stored number keeps red in its lowest byte.
    EXPECT_EQ(config().getInt("COLORREPLACE_SUCHFARBE", 0), 0x0000ff);
    editor.choose(Cmd::ReplaceColor);
    EXPECT_EQ(shownAtCentre(editor, kSearchField), kRed);
}

TEST(ColorReplaceDialog, PreviewsAGrayPictureByBrightness) {
    enum { kKeepIntensity = 1236, kPreview = 1284 };
    Editor editor({.config = {{"COLORREPLACE_SUCHFARBE", "0"}, {"COLORREPLACE_ERSETZFARBE", "255"}}});
    editor.open(plain({30, 30}, kBlack, 8));
    editor.choose(Cmd::ReplaceColor);
    // The stored 255 acts on a gray picture as brightness 255, so black turns white; as a colour
    // the same number would be red.
    EXPECT_EQ(shownAtCentre(editor, kPreview), kWhite);
    EXPECT_FALSE(editor.control(kKeepIntensity).isEnabled());
}

}  // namespace
}  // namespace kv::test
