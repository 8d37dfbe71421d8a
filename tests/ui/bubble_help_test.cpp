/*
 * Drives the help bubble through a running editor: over the controls of the settings dialog, over
 * menu items, and with the help switched off. The helpers produce pointer moves, and the tests
 * then read the one bubble window that the editor owns. Since that window is reached through the
 * global user interface, an editor must be alive whenever it is asked for. Vertical screen
 * coordinates grow upwards here, so "below" means a smaller value.
 */
#include "ui/bubble_help.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTest>

#include "platform/qt/convert.h"
#include "support/editor/editor.h"
#include "ui/debug_panel.h"

namespace kv {
namespace {

using test::Editor;

enum Control { kLog = 451, kMaskColor = 1304, kUseMask = 1311, kCancel = 1317 };
constexpr Qt::KeyboardModifiers kHelpKeys = Qt::ControlModifier | Qt::ShiftModifier;

const Canvas& bubble() {
    return ui().bubbleHelp->window();
}

// Ends inside the control after two moves to different points, so the second is a real change of
// position.
void hover(Editor& editor, int id, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    editor.move(editor.control(id), {4, 4}, keys);
    editor.move(editor.control(id), {5, 5}, keys);
}

// Adding both edges of each rectangle gives twice the distance between the centres without
// halving. A bubble from 10 to 31 beside a control from 15 to 25 gives 41 - 40 = 1 and still
// counts as centred.
testing::AssertionResult isBeside(Editor& editor, int id) {
    const Rect place = bubble().screenRect();
    const Rect control = editor.control(id).screenRect();
    const int offCentre = place.bottom + place.top - control.bottom - control.top;
    if (bubble().isVisible() && place.left == ui().modalDialog.screenRect().right && std::abs(offCentre) < 2)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no bubble beside " << id;
}

// popup() returns at once, unlike exec(), so the test can go on; settling lets the menu reach the
// screen before its geometry is used.
QMenu* openMenu(Editor& editor, int id) {
    QMenu* menu = editor.menuItem(id)->menu();
    menu->popup({300, 100});
    editor.settle();
    return menu;
}

// The moves run sideways at the height of the item's centre, so they do not cross a neighbouring
// item.
void pointAt(Editor& editor, QMenu* menu, QAction* item) {
    const QPoint centre = menu->actionGeometry(item).center();
    // Qt ignores the first few moves over a new menu.
    for (int x = 0; x < 10; ++x) QTest::mouseMove(menu->windowHandle(), centre + QPoint(x, 0));
    editor.settle();
}

TEST(BubbleHelp, WaitsOnceThenFollowsThePointerAndGoesWhenItLeaves) {
    Editor editor({.screen = {1920, 1080}});
    editor.choose(Cmd::Settings);
    QElapsedTimer clock;
    // Started before the first move, so the measured time covers the whole delay.
    clock.start();
    hover(editor, kUseMask);
    ASSERT_TRUE(editor.waitUntil([] { return bubble().isVisible(); }));
    EXPECT_GT(clock.elapsed(), 1800);
    EXPECT_TRUE(isBeside(editor, kUseMask));

    // No waiting this time: once a bubble is up, the next control's help must follow immediately.
    hover(editor, kMaskColor);
    EXPECT_TRUE(isBeside(editor, kMaskColor));
    const Bitmap shown = editor.shown(bubble());
    EXPECT_EQ(test::colorAt(shown, shown.width - 1, shown.height - 1), kBlack);
    EXPECT_EQ(test::colorAt(shown, 1, 1), Color::rgb(255, 255, 0));

    // The leave event is sent by hand to the dialog's native window, which is where a real one
    // would arrive.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(editor.modal()->windowHandle(), &leave);
    EXPECT_TRUE(editor.waitUntil([] { return !bubble().isVisible(); }));
}

TEST(BubbleHelp, SwitchedOffNeedsCtrlAndShiftAndNeverOutlivesItsDialog) {
    Editor editor({.config = {{"CONFIG_USEBUBBLEHELP", "0"}}});
    editor.choose(Cmd::Settings);
    hover(editor, kUseMask);
    // Longer than the 1800 milliseconds that the first test sets as the least delay, so a bubble
    // that was merely late would be noticed.
    editor.wait(2200);
    EXPECT_FALSE(bubble().isVisible());

    hover(editor, kCancel, kHelpKeys);
    EXPECT_TRUE(bubble().isVisible());
    // A drag with a single point is a click. It closes the dialog while the help keys are still
    // held, and the bubble must go too.
    editor.drag(editor.control(kCancel), {{5, 5}}, {.keys = kHelpKeys});
    EXPECT_FALSE(editor.modal());
    EXPECT_FALSE(bubble().isVisible());
}

TEST(BubbleHelp, StaysOnTheScreenAndGoesWithItsRegistration) {
    Editor editor({.config = {{kBubbleFontKeys.face, "No Such Face"}, {kBubbleFontKeys.size, "999"}},
                   .screen = {1024, 768}});
    editor.choose(Cmd::Settings);
    hover(editor, kMaskColor, kHelpKeys);
    const Rect place = bubble().screenRect();
    EXPECT_EQ(place.right, 1024);
    // Cutting a rectangle to the screen leaves it unchanged only if it lies wholly inside.
    EXPECT_EQ(place.intersected({0, 0, 1024, 768}), place);

    BubbleHelp::unRegisterWin(editor.control(kMaskColor));
    EXPECT_FALSE(bubble().isVisible());
    EXPECT_THAT(ui().debugPanel->window().item(kLog).text(), testing::HasSubstr("unRegisterWin: "));
}

TEST(BubbleHelp, ShowsBelowAnOpenMenuForEveryItemThatHasHelp) {
    Editor editor;
    editor.open(test::randomBitmap(20, 20, 8));
    for (const auto& [menuId, disabledItem] :
         {std::pair{Cmd::ColorMenu, Cmd::ModifyHue}, {Cmd::EditMenu, Cmd::Undo}}) {
        QMenu* menu = openMenu(editor, menuId);
        const QList<QAction*> items = menu->actions();
        pointAt(editor, menu, items.last());
        EXPECT_TRUE(bubble().isVisible());
        EXPECT_EQ(bubble().screenRect().top, qt::fromScreen(menu->geometry()).bottom);

        // A separator has no help, so it takes the bubble away; the disabled item after it must
        // bring the bubble back.
        pointAt(editor, menu, *std::ranges::find_if(items, &QAction::isSeparator));
        EXPECT_FALSE(bubble().isVisible());
        pointAt(editor, menu, editor.menuItem(disabledItem));
        EXPECT_TRUE(bubble().isVisible());

        menu->hide();
        editor.settle();
        EXPECT_FALSE(bubble().isVisible());
    }
}

}  // namespace
}  // namespace kv
