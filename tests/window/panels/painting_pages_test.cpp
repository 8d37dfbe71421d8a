/*
 * Operates the option pages for brushes, stamps, flood fill and text as a user would, by clicking
 * and typing into controls found by id. The effects are then read from the settings, the
 * workspace's tools or the controls themselves, in several tests after editor.restart() to see
 * what was stored.
 */
#include <QCheckBox>
#include <QFontDialog>

#include "support/editor/editor.h"
#include "window/panels/brush_dialog.h"
#include "window/panels/flood_fill_dialog.h"
#include "window/panels/font_panel.h"
#include "window/panels/stamp_dialog.h"
#include "window/tools/free_stamp.h"

namespace kv::test {
namespace {

QWidget* show(Editor& editor, PanelPage& page) {
    editor.run([&] { page.show(); });
    return widgetOf(page.window());
}

TEST(PaintingPages, AreTidy) {
    expectTidyEverywhere([](Editor& editor) {
        EXPECT_TRUE(isTidy(show(editor, *workspace().brushDialog)));
        EXPECT_TRUE(isTidy(show(editor, *workspace().floodFillDialog)));
        EXPECT_TRUE(isTidy(show(editor, *workspace().stampDialog)));
        // The helper inspects the page returned here, so the other three are checked on the way.
        return show(editor, *workspace().fontPanel);
    });
}

TEST(BrushPage, ChangesTheChosenBrushWhichOutlivesARestartUnlikeTheChoice) {
    enum {
        kSquare = 1112,
        kThirdPreview = 1123,
        kLargePreview = 1125,
        kSizeText = 1916,
        kMoreGradient = 1906,
        kLessOpacity = 1908,
        kMoreSize = 1911
    };
    Editor editor;
    show(editor, *workspace().brushDialog);
    editor.drag(editor.control(kThirdPreview), {{10, 10}});
    EXPECT_EQ(editor.control(kSizeText).text(), " 51");
    const Bitmap round = editor.shown(editor.control(kLargePreview));
    for (const int id : {kSquare, kMoreSize, kMoreGradient, kLessOpacity}) editor.click(id);
    EXPECT_FALSE(samePixels(editor.shown(editor.control(kLargePreview)), round));

    editor.restart();
    // Index 2 is the third preview. From size 51, opacity 50 and gradient 20, one click each leads
    // to 52, 49 and 21.
    EXPECT_EQ(workspace().brushSet->getParams(2), (BrushParams{BrushForm::Square, 52, 49, 21}));
    // The choice itself is not stored: after the restart the current brush has the default size of
    // 25.
    EXPECT_EQ(workspace().brushSet->getCurrentParams(), BrushParams{.size = 25});
}

TEST(StampPage, CutsFromAValidLassoAndSharesTheStepWithTheBrushes) {
    enum { kFromLasso = 801, kIntensity = 803, kMoreStep = 809, kMoreBrushStep = 1922 };
    Editor editor;
    PictureWindow& window = editor.open(randomBitmap(40, 30, 24));
    show(editor, *workspace().brushDialog);
    editor.click(kMoreBrushStep);
    show(editor, *workspace().stampDialog);
    editor.click(kMoreStep);
    // The clicks on the two pages add up in one setting; if a page kept its own copy, one of them
    // would be lost.
    EXPECT_EQ(settings().brushStep, 12);
    editor.type(kIntensity, "35");
    EXPECT_EQ(settings().stampIntensity, 35);

    EXPECT_FALSE(editor.control(kFromLasso).isEnabled());
    window.lasso.setRectangle({2, 2}, {11, 6}, window.picture.size());
    // Lets the page notice the lasso; until then the button is disabled.
    window.refresh();
    editor.click(kFromLasso);
    // Both corners belong to the rectangle: 11 - 2 + 1 = 10 and 6 - 2 + 1 = 5.
    EXPECT_EQ(workspace().freeStamp->size(), (Size{10, 5}));
}

TEST(FloodFillPage, KeepsOneChannelOnAndItsValuesAreStored) {
    enum {
        kTolerance = 3201,
        kRed = 3202,
        kRgb = 3205,
        kGreen = 3209,
        kBlue = 3210,
        kHue = 3211,
        kThreshold = 3215,
        kUseThreshold = 3216
    };
    Editor editor;
    show(editor, *workspace().floodFillDialog);
    EXPECT_FALSE(editor.control(kRed).isEnabled());
    // Hue goes off among the HSV channels, then the page changes to RGB, where red and green go
    // off. The click on blue is refused because it is the last one on.
    for (const int id : {kHue, kRgb, kRed, kGreen, kBlue, kUseThreshold}) editor.click(id);
    EXPECT_TRUE(Button(editor.control(kBlue)).isChecked());
    editor.wait(200);
    editor.type(kTolerance, "150");
    editor.type(kThreshold, "77");

    editor.restart();
    // One stored value holds the channels of both colour models, so the HSV choice is kept while
    // RGB is in use.
    EXPECT_EQ(config().getInt("CONFIG_FF_RGBHSV", 0), kBlueChannel | kSaturationChannel | kValueChannel);
    // The 150 typed above is cut to the limit of 100.
    EXPECT_EQ(workspace().floodFill->getTolerance(), 100);
    EXPECT_EQ(SpinButton(editor.control(kThreshold)).value(), 77);
    EXPECT_TRUE(editor.control(kRed).isEnabled() && !Button(editor.control(kRed)).isChecked());
}

TEST(TextPage, TheTextChangesWithACalculationOrANewFont) {
    enum { kText = 301, kAngle = 305, kCalculate = 307, kIntensity = 308, kFont = 309 };
    Editor editor;
    const TextTool& tool = *workspace().textTool;
    show(editor, *workspace().fontPanel);
    editor.type(kText, "Grüße");
    editor.type(kAngle, "400");
    editor.type(kIntensity, "40");
    EXPECT_EQ(tool.opacity(), 40);
    editor.click(kFont);
    editor.cancelAll();
    // The opacity took effect at once, but the text waits for a calculation; cancelling the font
    // dialog does not bring it in.
    EXPECT_EQ(tool.line().text, "Kestrovane");

    editor.click(kCalculate);
    EXPECT_EQ(tool.line().text, "Grüße");
    // The angle of 400 is cut to 359, not wrapped round to 40.
    EXPECT_EQ(tool.line().degrees, 359);

    editor.click(kFont);
    auto* fonts = qobject_cast<QFontDialog*>(editor.modal());
    ASSERT_TRUE(fonts && fonts->isEnabled());
    for (const QCheckBox* effect : fonts->findChildren<QCheckBox*>()) EXPECT_FALSE(effect->isVisible());
    fonts->setCurrentFont(QFont("DejaVu Serif", 48, QFont::Bold));
    fonts->accept();
    editor.settle();
    EXPECT_EQ(editor.control(kFont).text(), "DejaVu Serif Bold 48");
}

}  // namespace
}  // namespace kv::test
