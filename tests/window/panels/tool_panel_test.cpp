/*
 * Checks the tool panel from both sides: clicks on its buttons must reach the tools, settings and
 * active picture, and changes made by menu or directly in a window must show on its buttons. Most
 * tests open pictures, act through button ids and compare compact strings of button states. Screen
 * and panel coordinates rise from the lower left corner, which the layout checks rely on.
 */
#include "window/panels/tool_panel.h"

#include <QApplication>

#include "config/language.h"
#include "io/formats/picture_file.h"
#include "picture/raster.h"
#include "platform/desktop.h"
#include "support/editor/editor.h"
#include "ui/panel_page.h"
#include "window/tools/free_stamp.h"

namespace kv {
namespace {

using test::colorAt;
using test::Editor;
using test::randomBitmap;
using test::samePixels;
using test::widgetOf;

// Ids under which the panel's window finds its buttons. The tool buttons are not listed because
// their ids are the values of Tool.
enum Control {
    kHue = 1002,
    kZoom = 1003,
    kZoom100 = 1004,
    kSaturation = 1005,
    kBrightness = 1006,
    kGamma = 1008,
    kGammaPlus = 1009,
    kGammaGroup = 1077,
    kApplyGamma = 1078,
    kNeutralGamma = 1079,
    kColorPair = 3001,
    kShowPicture = 5001,
    kShowMask = 5002,
    kViewGroup = 5004,
    kEditGroup = 5005,
    kEditPicture = 5006,
    kEditMask = 5007,
    kMaskGroup = 5008,
    kUseMask = 5009,
    kMaskColor = 5010,
};

Button button(int id) {
    return app().toolPanel->window().button(id);
}

/// Counted from the panel's lower left corner.
Rect placeInPanel(int id) {
    return button(id).screenRect().moved(-app().toolPanel->window().screenRect().corner());
}

// The tools' pages share one options window, so its title tells which page is shown.
std::string optionsTitle() {
    return app().globalDialog->window().text();
}

/// One letter for each button: p pressed, r released, and capitals while it is enabled.
std::string statesOf(std::initializer_list<int> ids) {
    std::string states;
    for (const int id : ids) {
        const char* letters = button(id).isEnabled() ? "RP" : "rp";
        states += button(id).isChecked() ? letters[1] : letters[0];
    }
    return states;
}

// The order is show picture, show mask, edit picture, edit mask, use mask. "PPPRP" means both
// layers are shown, the picture is edited and the mask is in use.
std::string layerStates() {
    return statesOf({kShowPicture, kShowMask, kEditPicture, kEditMask, kUseMask});
}

TEST(ToolPanel, IsTidy) {
    test::expectTidyEverywhere([](Editor& editor) {
        editor.open(randomBitmap(200, 150, 24)).setZoom({1, 64});
        return widgetOf(app().toolPanel->window());
    });
}

TEST(ToolPanel, LeavesTheMainWindowOnTheScreenWithTwoOrThreeColumns) {
    constexpr Size kButton{47, 40};
    // A screen height of 799 still gets three columns, while 800 is enough for two.
    for (const auto& [screen, columns, first] : {std::tuple{Size{1024, 768}, 3, Tool::Stamp},
                                                 {{1280, 799}, 3, Tool::Stamp},
                                                 {{1280, 800}, 2, Tool::Brush}}) {
        for (const char* language : {"-ENGLISH", "-DEUTSCH"}) {
            SCOPED_TRACE(std::to_string(screen.height) + language);
            const Editor editor({.arguments = {language}, .screen = screen});
            const Rect frame = app().mainFrame.frameRect();
            EXPECT_EQ(frame.intersected({0, 0, screen.width, screen.height}), frame);

            const Rect panel = app().toolPanel->window().screenRect();
            // Three columns give 3 * 47 - 1 = 140 inside and 143 outside; two give 93 and 96.
            const int inner = columns * kButton.width - 1;
            EXPECT_EQ(panel.width(), inner + 3);
            // A point 20 pixels in from the panel's upper left corner must hit the tool expected
            // first.
            EXPECT_TRUE(button(int(first)).screenRect().contains({panel.left + 20, panel.top - 20}));
            for (std::size_t i = 0; i < kTools.size(); ++i) {
                // Two columns follow the order of kTools, three use widePlace.
                const int place = columns == 2 ? int(i) : kTools[i].widePlace;
                // Rows count from 1 at the top while coordinates rise from the bottom, so the
                // expression below yields a button's lower edge. In two columns, place 3 is column
                // 1 and row 2: left 47, bottom height - 82.
                const int row = place / columns + 1;
                EXPECT_EQ(
                    placeInPanel(int(kTools[i].tool)),
                    Rect::at({kButton.width * (place % columns), panel.height() - 2 - kButton.height * row},
                             kButton));
            }

            // From the bottom up, each two pixels above the one before.
            int bottom = 1;
            for (const int id : {kColorPair, kViewGroup, kEditGroup, kGammaGroup, kMaskGroup}) {
                const Rect place = placeInPanel(id);
                EXPECT_EQ(place.left, 1) << id;
                EXPECT_EQ(place.width(), inner) << id;
                EXPECT_EQ(place.bottom, bottom) << id;
                bottom = place.top + 2;
            }
            EXPECT_EQ(placeInPanel(kColorPair).height(), kButton.height);
        }
    }
}

TEST(ToolPanel, ChoosesEachToolWithItsOptionsByButtonAndByMenu) {
    Editor editor;
    EXPECT_EQ(app().toolPanel->currentTool(), Tool::ColorBrush);
    EXPECT_TRUE(app().globalDialog->window().isVisible());
    EXPECT_TRUE(app().mainFrame.isActive());

    const PictureWindow& window = editor.open(randomBitmap(200, 150, 24));
    const std::map<ToolPage, const char*> titles = {{ToolPage::Brush, "DLGBRUSH"},
                                                    {ToolPage::Stamp, "STAMPDIALOG"},
                                                    {ToolPage::Lasso, "LASSODIALOG"},
                                                    {ToolPage::FloodFill, "FF_DIALOG"}};
    const auto expectChosen = [&](const ToolEntry& chosen) {
        EXPECT_EQ(app().toolPanel->currentTool(), chosen.tool);
        // Entries are compared by address, so chosen must refer to an element of kTools itself; a
        // copy would match none of them.
        for (const ToolEntry& entry : kTools)
            EXPECT_EQ(button(int(entry.tool)).isChecked(), &entry == &chosen);
        if (titles.contains(chosen.page)) {
            EXPECT_EQ(optionsTitle(), textOf(titles.at(chosen.page)));
        }
    };
    for (const ToolEntry& entry : kTools) {
        editor.click(int(entry.tool));
        expectChosen(entry);
        // A click on a tool must hand the focus back to the picture, so that keys go there.
        EXPECT_EQ(QApplication::focusWidget(), widgetOf(window.canvas()));
    }
    for (const ToolEntry& entry : kTools) {
        if (entry.tool == Tool::Zoom) continue;
        editor.choose(entry.command);
        expectChosen(entry);
    }
}

TEST(ToolPanel, BringsBackMinimisedOptionsWithTheNextToolButNeverTheMainWindowWithThem) {
    Editor editor;
    QWidget* options = widgetOf(app().globalDialog->window());
    QWidget* main = widgetOf(app().mainFrame);
    options->setWindowState(Qt::WindowMinimized);
    editor.settle();
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());

    // The main window takes the options along, but does not bring back minimised ones.
    main->setWindowState(Qt::WindowMinimized);
    editor.settle();
    main->setWindowState(Qt::WindowNoState);
    editor.settle();
    EXPECT_FALSE(options->isVisible());

    // Choosing a tool is what undoes the minimising; the same window returns, now with the lasso
    // page.
    editor.click(int(Tool::Lasso));
    EXPECT_TRUE(options->isVisible());
    EXPECT_FALSE(options->isMinimized());
    EXPECT_EQ(optionsTitle(), textOf("LASSODIALOG"));
}

TEST(ToolPanel, KeepsALargerPageOfOptionsOnTheScreen) {
    Editor editor;
    const Window frame = app().globalDialog->window();
    // Puts the options 5 pixels above the lower edge, so a taller page has to push the window up
    // instead of growing off the screen.
    frame.moveTo({500, 5});
    editor.click(int(Tool::Lasso));
    EXPECT_GE(frame.screenRect().bottom, 0);

    frame.moveTo({screenSize().width - frame.size().width, 5});
    editor.click(int(Tool::ColorBrush));
    EXPECT_LE(frame.screenRect().right, screenSize().width);
}

TEST(ToolPanel, FollowsTheActivePictureAndSwitchesItsLayers) {
    Editor editor;
    EXPECT_EQ(layerStates(), "rrrrr");
    EXPECT_EQ(button(kZoom).text(), "-:-");

    PictureWindow& window = editor.open(randomBitmap(200, 150, 24));
    EXPECT_EQ(layerStates(), "PPPRP");
    // At least one layer stays shown and exactly one is edited. Hiding the picture shows the mask
    // and makes it the target, and the reverse; clicking a pressed edit button passes editing to
    // the other layer, which is then shown as well.
    for (const auto& [id, states] : {std::pair{kShowMask, "PRPRP"},
                                     {kShowPicture, "RPRPP"},
                                     {kShowMask, "PRPRP"},
                                     {kEditPicture, "PPRPP"},
                                     {kEditMask, "PPPRP"},
                                     {kUseMask, "PPPRR"}}) {
        editor.click(id);
        EXPECT_EQ(layerStates(), states) << id;
    }
    EXPECT_FALSE(window.useMask);
    window.setMaskColor(Color::rgb(1, 200, 3));
    EXPECT_EQ(colorAt(editor.shown(button(kMaskColor)), 5, 5), Color::rgb(1, 200, 3));

    editor.open(randomBitmap(200, 150, 1));
    editor.click(kShowPicture);
    // At 1 bit per pixel the mask buttons are off, and the click cannot hide the one layer there
    // is.
    EXPECT_EQ(layerStates(), "PrPrr");
    EXPECT_FALSE(button(kMaskColor).isVisible() || button(kGamma).isVisible());
    EXPECT_EQ(button(kGammaGroup).text(), "Gamma");
    editor.choose(Cmd::Close);
    // The first picture is active again, with its mask still out of use as it was left.
    EXPECT_EQ(layerStates(), "PPPRR");
}

TEST(ToolPanel, NeverKeepsAllThreeChannels) {
    Editor editor;
    editor.open(randomBitmap(200, 150, 24));
    editor.click(kSaturation);
    editor.choose(Cmd::ModifyBrightness);
    editor.click(kHue);
    // A released button keeps its channel. Saturation and brightness are released first, by button
    // and by menu, so the click on hue would keep the third channel and is refused.
    EXPECT_EQ(settings().keepHsvMask, kKeepSaturation | kKeepValue);
    EXPECT_EQ(statesOf({kHue, kSaturation, kBrightness}), "PRR");
    EXPECT_TRUE(editor.menuItem(Cmd::ModifyHue)->isChecked());
    EXPECT_FALSE(editor.menuItem(Cmd::ModifySaturation)->isChecked());

    editor.choose(Cmd::EditMask);
    EXPECT_EQ(statesOf({kHue, kSaturation, kBrightness}), "prr");
}

TEST(ToolPanel, StepsTheZoomWithinItsLimits) {
    Editor editor;
    PictureWindow& window = editor.open(randomBitmap(200, 150, 8));
    const auto [width, height] = button(kZoom).size();
    // Heights count from the bottom, so the arrow for enlarging sits at three quarters.
    const Point up{width - 6, height * 3 / 4};
    const Point down{width - 6, height / 4};
    for (const auto& [zoom, arrow, text] : {std::tuple{ZoomFactor{1, 1}, up, "2:1"},
                                            {{1, 1}, down, "1:2"},
                                            {{64, 1}, up, "64:1"},
                                            {{1, 64}, down, "1:64"}}) {
        window.setZoom(zoom);
        editor.drag(button(kZoom), {arrow});
        EXPECT_EQ(zoomText(window.zoom), text);
        EXPECT_EQ(button(kZoom).text(), text);
    }
    editor.click(kZoom100);
    EXPECT_EQ(button(kZoom).text(), "1:1");
}

TEST(ToolPanel, KeepsAGammaForEachPictureAndAppliesItThroughTheMask) {
    Editor editor;
    const Bitmap original = Bitmap::filled({200, 150}, 100);
    PictureWindow& window = editor.open(original);
    for (int i = 0; i < 3; ++i) editor.click(kGammaPlus);
    editor.open(original);
    // The second picture starts at 1.0, while the first keeps the 1.3 from its three steps of 0.1.
    EXPECT_EQ(button(kGammaGroup).text(), "Gamma:1.0");
    window.frame().select();
    EXPECT_EQ(button(kGammaGroup).text(), "Gamma:1.3");
    EXPECT_DOUBLE_EQ(window.gamma(), 1.3);

    ASSERT_TRUE(window.createMask());
    *window.mask.pixel(0, 0) = 0;
    editor.settle();
    // One byte less than the picture needs makes a copy of it impossible. Applying then has to
    // fail without changing a pixel or resetting the gamma.
    memoryManager().limitBlockSize(original.byteCount() - 1);
    editor.click(kApplyGamma);
    memoryManager().limitBlockSize(INT_MAX);
    editor.cancelAll();
    EXPECT_TRUE(samePixels(window.picture, original));
    EXPECT_DOUBLE_EQ(window.gamma(), 1.3);

    editor.click(kApplyGamma);
    // Mask value 0 protects the first pixel, so it keeps its 100, and its neighbour takes the
    // table's value. With the gamma now in the pixels, the window's own returns to 1, or it would
    // show twice.
    EXPECT_EQ(*window.picture.pixel(0, 0), 100);
    EXPECT_EQ(*window.picture.pixel(1, 0), buildGammaTable(1.3)[100]);
    EXPECT_TRUE(window.isModified(kPictureLayer));
    EXPECT_EQ(window.gamma(), 1);
    editor.choose(Cmd::Undo);
    EXPECT_TRUE(samePixels(window.picture, original));

    editor.click(kGammaPlus);
    editor.click(kNeutralGamma);
    EXPECT_EQ(window.gamma(), 1);
}

TEST(ToolPanel, ShowsSwappedAndPickedColoursAtOnce) {
    Editor editor;
    const auto shownForeground = [&] { return colorAt(editor.shown(button(kColorPair)), 8, 8); };
    editor.choose(Cmd::SwapColors);
    EXPECT_EQ(shownForeground(), kWhite);
    // Ctrl with a click picks the colour under the pointer, here gray 77.
    editor.drag(editor.open(Bitmap::filled({200, 150}, 77)).canvas(), {{5, 5}},
                {.keys = Qt::ControlModifier});
    EXPECT_EQ(shownForeground(), Color::gray(77));
}

TEST(ToolPanel, TakesAPictureDroppedOnAStampButtonAsTheStamp) {
    Editor editor;
    const std::string path = editor.folder / "stamp.png";
    ASSERT_EQ(saveBitmapFile(path, FileType::Png, {randomBitmap(33, 21, 24), PicKind::Color24}),
              SaveResult::Saved);
    EXPECT_FALSE(editor.drop(button(int(Tool::Stamp)), {editor.folder.write("notes.txt", "no picture")}));
    EXPECT_TRUE(editor.drop(button(int(Tool::FreeStampLine)), {path}));
    EXPECT_EQ(app().freeStamp->size(), (Size{33, 21}));
    EXPECT_EQ(app().toolPanel->currentTool(), Tool::FreeStampLine);
    EXPECT_EQ(optionsTitle(), textOf("STAMPDIALOG"));
    // The file became the stamp and was not opened as a picture.
    EXPECT_EQ(app().windowList.count(), 0);
}

}  // namespace
}  // namespace kv
