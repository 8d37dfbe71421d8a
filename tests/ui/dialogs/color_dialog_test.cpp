/*
 * Operates the color dialog through its sliders, step buttons and user colors, and checks labels,
 * painted pixels and the settings that result. A test usually sets settings().foreground before
 * opening the dialog, because the dialog starts from the color its command stands for. Colors are
 * read from the controls as shown on the screen, so painting is tested along with the arithmetic.
 * OK hands the color back, whereas the mode and the user colors are kept even after Cancel.
 */
#include "ui/dialogs/color_dialog.h"

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::colorAt;
using test::Editor;
using testing::ElementsAre;

enum Control {
    kRgb = 1011,
    kSecondMinus = 1012,
    kSecondPlus = 1014,
    kLargeField = 1021,
    kCancel = 1022,
    kHsb = 1024,
    kOk = 1025,
    kRedUserColor = 1052,
    kLastUserColor = 1065,
    kUserGroup = 1066,
    kFirstSlider = 1068,
    kFirstPlus = 1071,
    kSecondSlider = 1075,
    kThirdSlider = 1076,
};

constexpr Color kRed = Color::rgb(255, 0, 0);

// The ids run backwards: 1020 labels red or hue, 1019 green or saturation, and 1018 blue or
// brightness.
std::vector<std::string> labels(Editor& editor) {
    return {editor.control(1020).text(), editor.control(1019).text(), editor.control(1018).text()};
}

// Reads a few pixels inside the control to stay clear of its border.
Color fieldColor(Editor& editor, int id) {
    return colorAt(editor.shown(editor.control(id)), 5, 5);
}

/// A slider's scale, a fifth of the way along.
Color scaleColor(Editor& editor, int id) {
    const Bitmap slider = editor.shown(editor.control(id));
    // Leaves out one pixel of border at each side. A slider 102 wide is read at 1 + 100 / 5 = 21,
    // close to its lower edge where the scale is painted.
    return colorAt(slider, 1 + (slider.width - 2) / 5, slider.height - 3);
}

TEST(ColorDialog, TheThreeCommandsTakeTheColorOnlyOnOk) {
    Editor editor;
    const PictureWindow& window = editor.open(Bitmap::filled({50, 50}, 0));
    const std::pair<int, std::function<Color()>> commands[] = {
        {Cmd::ForegroundColor, [] { return settings().foreground; }},
        {Cmd::BackgroundColor, [] { return settings().background; }},
        {Cmd::MaskColor, [&] { return window.maskColor(); }},
    };
    for (const auto& [command, color] : commands) {
        const Color before = color();
        // Cancel has to come before OK, as both rounds compare with the color from before the loop
        // and OK changes it.
        for (const Control button : {kCancel, kOk}) {
            editor.choose(command);
            EXPECT_EQ(fieldColor(editor, kLargeField), before);
            // A drag through a single point is a plain click. It picks pure red, and the step on
            // the second slider then adds 1 to green, giving 255, 1, 0.
            editor.drag(editor.control(kRedUserColor), {{5, 5}});
            editor.click(kSecondPlus);
            editor.click(button);
            EXPECT_EQ(color(), button == kOk ? Color::rgb(255, 1, 0) : before);
        }
    }
}

TEST(ColorDialog, SwitchingTheModeKeepsTheColor) {
    Editor editor;
    const Color start = settings().foreground = Color::rgb(10, 101, 200);
    editor.choose(Cmd::ForegroundColor);
    editor.click(kHsb);
    // Blue is the largest part, so the hue is 240 - 60 * 91 / 190, about 211. The saturation is
    // 255 * 190 / 200, about 242.
    EXPECT_THAT(labels(editor), ElementsAre("Hue: 211°", "Saturation: 242", "Brightness: 199"));
    editor.click(kRgb);
    // Blue is 200 again although the brightness was shown as 199, so the color is kept and not
    // worked out anew from the rounded labels.
    EXPECT_THAT(labels(editor), ElementsAre("Red:  10", "Green: 101", "Blue: 200"));
    // A second color dialog is refused while one is open, and the first must go on unharmed.
    EXPECT_EQ(chooseColor(kRed), std::nullopt);
    editor.key(Qt::Key_Return);
    EXPECT_FALSE(editor.modal());
    EXPECT_EQ(settings().foreground, start);
}

TEST(ColorDialog, HsbSlidersStepFurtherAndTheSaturationScaleFollowsTheHue) {
    // A stored mode other than 0 opens the dialog in HSB. On closing it is written back as 1, even
    // after Cancel.
    Editor editor({.config = {{"COLORPANEL_COLORMODE", "7"}}});
    settings().foreground = kRed;
    editor.choose(Cmd::ForegroundColor);
    const Color pink = scaleColor(editor, kSecondSlider);
    // A fifth along the scale is a saturation of 51, which for full red leaves 255 - 51 = 204 in
    // green and blue.
    EXPECT_TRUE(pink.red == 255 && pink.green == pink.blue && std::abs(pink.blue - 204) <= 1);
    // The brightness scale runs up from black, so a fifth of it is a gray of about 51.
    const Color gray = scaleColor(editor, kThirdSlider);
    EXPECT_TRUE(gray == Color::gray(gray.red) && std::abs(gray.red - 51) <= 1);

    editor.click(kFirstPlus);
    editor.click(kSecondMinus);
    EXPECT_THAT(labels(editor), ElementsAre("Hue:   1°", "Saturation: 253", "Brightness: 255"));
    // One degree is a sixtieth of the way from red to yellow, which lifts green about 4 above the
    // 1 that the lower saturation leaves in blue.
    EXPECT_EQ(fieldColor(editor, kLargeField), Color::rgb(255, 5, 1));

    const Window hue = editor.control(kFirstSlider);
    // A third of the hue scale is 120 degrees, pure green, so the saturation scale must now be
    // painted with green at its full 255.
    editor.drag(hue, {{hue.size().width / 3, hue.size().height - 3}});
    EXPECT_EQ(scaleColor(editor, kSecondSlider).green, 255);
    editor.click(kCancel);
    EXPECT_EQ(config().getInt("COLORPANEL_COLORMODE", 0), 1);
}

TEST(ColorDialog, AUserColorIsKeptAcrossCancelAndRestart) {
    Editor editor;
    const Color mixed = settings().foreground = Color::rgb(1, 22, 133);
    editor.choose(Cmd::ForegroundColor);
    // The right button stores the current color in the field, where the left one would fetch the
    // color from it. Cancel doesn't take this back.
    editor.drag(editor.control(kLastUserColor), {{5, 5}}, {.button = Qt::RightButton});
    editor.click(kCancel);
    editor.restart({"-ENGLISH"});
    EXPECT_EQ(config().getColor("COLORPANEL_COLORS_20", kBlack), mixed);

    editor.choose(Cmd::BackgroundColor);
    editor.move(editor.control(kLastUserColor), {6, 6});
    EXPECT_EQ(editor.control(kUserGroup).text(), "R:1 G:22 B:133");
    // Moving off the user colors has to bring the group's ordinary title back in place of the
    // numbers.
    editor.move(editor.control(kLargeField), {6, 6});
    EXPECT_EQ(editor.control(kUserGroup).text(), "User Colors");
}

TEST(ColorDialog, IsTidy) {
    test::expectTidyEverywhere([](Editor& editor) {
        settings().foreground = Color::rgb(30, 120, 200);
        editor.choose(Cmd::ForegroundColor);
        // Checks the HSB side, since its labels are longer than those of RGB.
        editor.click(kHsb);
        return editor.modal();
    });
}

}  // namespace
}  // namespace kv
