/*
 * Drives the lasso page of the options window through its control ids, and checks that the fill
 * and stamp buttons need a closed lasso in the active picture and that settings survive a restart.
 */
#include "window/panels/lasso_dialog.h"

#include "support/editor/editor.h"
#include "ui/panel_page.h"
#include "window/tools/lasso_edit.h"

namespace kv {
namespace {

using test::colorAt;
using test::Editor;

enum Control {
    kAutoMask = 706,
    kDeleteMask = 707,
    kIntensity = 708,
    kFillMask = 716,
    kCreateStamp = 717,
    kFillPicture = 719,
};

// Returns the widget of the shared options window, in which the page sits, because
// expectTidyEverywhere() takes this function and inspects what it returns.
QWidget* showPage(Editor& editor) {
    workspace().lassoDialog->show();
    editor.settle();
    return test::widgetOf(ui().globalDialog->window());
}

TEST(LassoDialog, ItsButtonsFollowTheActivePicturesLasso) {
    Editor editor;
    showPage(editor);
    const auto expectEnabled = [&](bool enabled) {
        for (const int id : {kFillPicture, kFillMask, kCreateStamp})
            EXPECT_EQ(editor.control(id).isEnabled(), enabled) << id;
    };
    expectEnabled(false);
    PictureWindow& window = editor.open(Bitmap::filled({60, 40}, 200));
    window.lasso.open();
    window.lasso.setCircle(10, {30, 20});
    // The lasso was changed directly, so the window has to pass the news on. While the circle is
    // still open, the buttons stay off.
    window.refresh();
    expectEnabled(false);
    closeLasso(window);
    expectEnabled(true);
    editor.open(Bitmap::filled({60, 40}, 200));
    expectEnabled(false);
    editor.choose(Cmd::Close);
    expectEnabled(true);
}

TEST(LassoDialog, FillsWithTheIntensityJustTypedAndKeepsItsSettings) {
    Editor editor;
    PictureWindow& window = editor.open(Bitmap::filled({60, 40}, 200));
    window.lasso.setRectangle({10, 10}, {30, 30}, window.picture.size());
    showPage(editor);
    editor.type(kIntensity, "50");
    editor.click(kFillPicture);
    // Black at 50 percent over 200 gives 100.
    EXPECT_EQ(colorAt(window.picture, 20, 20), Color::gray(100));
    editor.type(kIntensity, "150");
    editor.click(kFillMask);
    // 150 is cut to 100 percent, which makes the mask fully black and is the value found after the
    // restart.
    EXPECT_EQ(colorAt(window.mask, 20, 20), kBlack);

    editor.click(kAutoMask);
    editor.click(kDeleteMask);
    window.setModified(kAllLayers, false);
    editor.restart();
    EXPECT_EQ(settings().lassoFillIntensity, 100);
    EXPECT_TRUE(settings().autoMask);
    EXPECT_FALSE(settings().deleteMask);
}

TEST(LassoDialog, IsTidy) {
    test::expectTidyEverywhere(showPage);
}

}  // namespace
}  // namespace kv
