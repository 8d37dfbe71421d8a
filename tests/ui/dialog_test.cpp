/*
 * Drives ModalDialog and PanelPage in a running editor by typing, clicking and moving the pointer,
 * then checks windows, settings and return values. A modal dialog runs inside editor.run, which
 * comes back with the dialog still open, so results captured by reference are filled in later,
 * when a click or Esc ends it. The modal tests share a small dialog with one limited number field.
 * The page tests watch the frame owned by ui().globalDialog, which takes its title and size from
 * the page shown.
 */
#include <QTest>

#include "support/editor/editor.h"
#include "ui/bubble_help.h"
#include "ui/modal_dialog.h"
#include "ui/panel_page.h"

namespace kv {
namespace {

using test::Editor;

// The probes borrow two of the editor's templates.
enum Control { kDialog = 450, kButton = 452, kMissing = 499, kSpin = 456, kCheck = 458, kOtherDialog = 1600 };
// The entry with NO_SUCH_KEY finds no text, so its control has to keep the one it came with, which
// the first test sees as "write".
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "CFG_PANEL"}, {kButton, "CFG_CANCEL"}, {kCheck, "NO_SUCH_KEY"}, {kMissing, "CFG_OK"}};
constexpr ControlKeyEntry kOtherControls[] = {{kOtherDialog, "ACC_DIALOG"}};

// Accepts on whatever command arrives, so a click on its button makes run() return true, while a
// close by Esc makes it return false. The tests tell the two ways out by that result.
class ProbeDialog : public ModalDialog {
public:
    ProbeDialog() : ModalDialog(kControls) {}
    using ModalDialog::run;

    // Copied in exitDialog, because the window and its number field are gone by the time a test
    // can look.
    int valueAtExit = 0;

private:
    // Limits the field to 10 through 100 and starts it at 50. The limits apply when the field is
    // left or read, not while the user types.
    void initDialog() override { initSpinButton(kSpin, {10, 100}, 50); }
    void exitDialog() override { valueAtExit = getSpinValue(kSpin); }
    bool wmCommand(int) override {
        dismiss(true);
        return false;
    }
};

// The frame around the panel pages. Modal dialogs disable it, so it also serves to show whether
// the panels are locked.
const Window& toolOptions() {
    return ui().globalDialog->window();
}

TEST(ModalDialog, ShowsItsTextsInTheMiddleOfTheMainWindowAndLimitsTypedNumbers) {
    Editor editor;
    ProbeDialog dialog;
    bool accepted = false;
    // accepted is written only when dialog.run() returns, which happens at the click on kButton
    // further down. Until then it keeps its first value.
    editor.run([&] { accepted = dialog.run(); });
    EXPECT_EQ(dialog.window().text(), "Settings");
    EXPECT_EQ(editor.control(kButton).text(), "Cancel");
    EXPECT_EQ(editor.control(kCheck).text(), "write");
    const Rect frame = app().mainFrame.screenRect();
    const Rect place = dialog.window().screenRect();
    // An odd remainder can't be split evenly: 7 spare pixels give 3 on one side and 4 on the
    // other, hence the tolerance of 1.
    EXPECT_NEAR(place.left - frame.left, frame.right - place.right, 1);
    EXPECT_NEAR(place.bottom - frame.bottom, frame.top - place.top, 1);

    editor.type(kSpin, "150");
    EXPECT_EQ(editor.control(kSpin).text(), "150");
    // Leaving the field applies the limit: 150 stays as typed until Tab turns it into 100.
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.control(kSpin).text(), "100");
    editor.type(kSpin, "-99999");
    // No Tab comes first here, so -99999 has to be limited to 10 on the way out, when exitDialog
    // reads the field.
    editor.click(kButton);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(dialog.valueAtExit, 10);
    EXPECT_FALSE(dialog.window());
}

TEST(ModalDialog, KeepsThePanelsDisabledUntilTheOutermostOneEnds) {
    Editor editor;
    ProbeDialog outer;
    ProbeDialog inner;
    editor.run([&] { outer.run(); });
    // A dialog that is already open refuses a second run at once. The call is made directly, so it
    // would block the test if it started another loop.
    EXPECT_FALSE(outer.run());
    editor.run([&] { inner.run(); });
    EXPECT_EQ(ui().modalDialog, inner.window());

    editor.click(kButton);
    // Ending the inner dialog hands the modal place back to the outer one, and the panels stay
    // locked until that ends too.
    EXPECT_EQ(ui().modalDialog, outer.window());
    EXPECT_FALSE(toolOptions().isEnabled());
    editor.click(kButton);
    EXPECT_FALSE(ui().modalDialog);
    EXPECT_TRUE(toolOptions().isEnabled());
}

TEST(ModalDialog, ClosesByEscOnlyWhileTheSettingIsOn) {
    Editor editor({.config = {{"CONFIG_CLOSEPANELBYESC", "0"}}});
    ProbeDialog dialog;
    // Starts as true so that the false at the end can only come from run().
    bool accepted = true;
    editor.run([&] { accepted = dialog.run(); });
    editor.key(Qt::Key_Escape);
    // Nothing is expected to happen, so there is no condition to wait for. The pause gives a wrong
    // close the time to show itself.
    editor.wait(200);
    ASSERT_TRUE(editor.modal());

    settings().closePanelByEsc = true;
    editor.key(Qt::Key_Escape);
    EXPECT_TRUE(editor.waitUntil([&] { return !editor.modal(); }));
    EXPECT_FALSE(accepted);
}

TEST(ModalDialog, EscDropsTheKeysThatWaitBehindIt) {
    // With the setting on, Esc closes the dialog and the Space behind it must not click, so the
    // result is false. With it off, Esc does nothing and the Space clicks the button, so the
    // result is true.
    for (const bool escCloses : {true, false}) {
        SCOPED_TRACE(escCloses);
        Editor editor({.config = {{"CONFIG_CLOSEPANELBYESC", escCloses ? "1" : "0"}}});
        ProbeDialog dialog;
        bool accepted = false;
        editor.run([&] { accepted = dialog.run(); });
        // Typed before the editor comes to the Esc. The space bar clicks the button at once.
        QWidget* button = test::widgetOf(editor.control(kButton));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_TRUE(editor.waitUntil([&] { return !editor.modal(); }));
        EXPECT_EQ(accepted, !escCloses);
    }
}

TEST(PanelPage, GivesTheFrameItsSizeTitleAndHelpAndClosesItByEsc) {
    Editor editor;
    PanelPage first(kControls);
    PanelPage second(kOtherControls);
    first.show();
    editor.settle();
    editor.move(first.window().item(kButton), {5, 5}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(ui().bubbleHelp->window().isVisible());

    second.show();
    // The bubble must be gone as soon as show() returns, while the first page may stay until the
    // editor settles.
    EXPECT_FALSE(ui().bubbleHelp->window().isVisible());
    editor.settle();
    EXPECT_FALSE(first.window().isVisible());
    EXPECT_EQ(toolOptions().text(), "Shortcuts");
    EXPECT_EQ(toolOptions().size(), second.window().size());

    editor.key(Qt::Key_Escape, {}, second.window());
    EXPECT_TRUE(editor.waitUntil([] { return !toolOptions().isVisible(); }));
    // Esc hides the frame but leaves the page usable, so showing the page again brings both back.
    second.show();
    EXPECT_TRUE(second.window().isVisible());
}

TEST(PanelPage, ComesBackWhereTheFrameWas) {
    Editor editor;
    Rect place;
    {
        // The page ends with this block, before the restart, so the new page can learn the place
        // only from what the editor stored.
        PanelPage page(kControls);
        page.show();
        toolOptions().moveTo({160, 256});
        editor.settle();
        // Read back after settling instead of trusting the numbers passed to moveTo, since the
        // place really taken may differ.
        place = toolOptions().screenRect();
    }
    editor.restart();
    toolOptions().setVisible(false);
    PanelPage page(kControls);
    page.show();
    EXPECT_EQ(toolOptions().screenRect().left, place.left);
    // Reading a place may lose a pixel, and the start has read it once already for the brush page.
    EXPECT_NEAR(toolOptions().screenRect().top, place.top, 2);
}

}  // namespace
}  // namespace kv
