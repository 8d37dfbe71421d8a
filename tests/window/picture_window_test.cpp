/*
 * Checks how picture windows behave together inside the main window: their order of last use,
 * activation, cascading, maximising and minimising, and what becomes of layers, history and memory
 * when commands run, fail or close a window. Commands go to the active picture, so the order of
 * opening and selecting decides which window a step affects. Heights count from the bottom.
 */
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;
using test::randomBitmap;
using test::samePixels;
using test::widgetOf;

QString windowEntry(Editor& editor, int number) {
    return editor.menuItem(Cmd::FirstWindow + number - 1)->text();
}

TEST(PictureWindows, TheWindowMenuListsThemByLastUse) {
    Editor editor;
    PictureWindow& first =
        editor.open(randomBitmap(200, 150, 24), PicKind::Color24, "Größe 写真 %s & ~[*].bmp");
    editor.open(randomBitmap(200, 150, 8), PicKind::Gray8, "b");
    editor.open(randomBitmap(200, 150, 1), PicKind::BlackWhite, "c");
    // An ampersand in the name is doubled so that the menu shows it instead of taking it as a
    // shortcut mark; the other special characters must pass through unchanged.
    EXPECT_EQ(windowEntry(editor, 3), " &3: Größe 写真 %s && ~[*].bmp\tAlt+3");
    EXPECT_EQ(windowEntry(editor, 10), "10: ---\tAlt+0");
    EXPECT_FALSE(editor.isEnabled(Cmd::ModifyHue) || editor.isEnabled(Cmd::InvertMask));

    editor.key(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(app().activePicture, &first);
    EXPECT_TRUE(editor.isEnabled(Cmd::ModifyHue));
    // This key closes the active picture. The rest move up by last use, c and then b, and the
    // third entry becomes empty.
    editor.key(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app().activePicture->fileName, "c");
    EXPECT_EQ(windowEntry(editor, 2), " &2: b\tAlt+2");
    EXPECT_FALSE(editor.isEnabled(Cmd::FirstWindow + 2));
}

TEST(PictureWindows, AClickActivatesAndCascadingKeepsTheOrder) {
    Editor editor;
    PictureWindow& back = editor.open(randomBitmap(200, 150, 24));
    PictureWindow& front = editor.open(randomBitmap(200, 150, 24));
    // Negative because heights count from the bottom: the next window lies 16 pixels further right
    // and one title bar lower.
    const Point step{16, -back.frame().titleBarHeight()};
    EXPECT_EQ(front.frame().rect(), back.frame().rect().moved(step));

    // Two pixels from its left edge, back is still uncovered, since front starts 16 pixels further
    // right.
    editor.drag(back.canvas(), {{2, 50}}, {Qt::MiddleButton});
    EXPECT_EQ(app().activePicture, &back);
    editor.choose(Cmd::Cascade);
    // Cascading places the active window last, at the end of the steps, without changing the order
    // of use.
    EXPECT_EQ(back.frame().rect(), front.frame().rect().moved(step));
    EXPECT_THAT(app().windowList.all(), testing::ElementsAre(&back, &front));
    editor.choose(Cmd::AllSamePosition);
    EXPECT_EQ(back.frame().rect(), front.frame().rect());
    EXPECT_EQ(app().activePicture, &back);
}

TEST(PictureWindows, CascadingWithoutAWindowKeepsThePlaceOfTheNext) {
    Editor editor;
    editor.open(randomBitmap(200, 150, 24));
    editor.choose(Cmd::Close);
    ASSERT_EQ(app().windowList.count(), 0);
    const Point place = app().cascadePosition;
    ASSERT_NE(place, Point{});
    for (const int command : {Cmd::Cascade, Cmd::AllSamePosition}) {
        editor.choose(command);
        EXPECT_EQ(app().cascadePosition, place) << command;
    }
}

TEST(PictureWindows, NeverLendTheMainWindowTheTitleAndButtonsOfAPictureBehind) {
    Editor editor;
    PictureWindow& first = editor.open(randomBitmap(300, 200, 24));
    // Qt can merge the title and buttons of a maximised subwindow into the main window; opening or
    // choosing another picture must leave none of that behind.
    widgetOf(first.frame())->showMaximized();
    PictureWindow& second = editor.open(randomBitmap(300, 200, 24));
    EXPECT_EQ(app().mainFrame.text(), "Kestrovane");
    EXPECT_EQ(app().activePicture, &second);

    widgetOf(second.frame())->showMaximized();
    editor.choose(Cmd::FirstWindow + 1);
    EXPECT_EQ(app().mainFrame.text(), "Kestrovane");
    EXPECT_EQ(app().activePicture, &first);
}

TEST(PictureWindows, MinimizeToThumbnailsThatTakeNoCommands) {
    Editor editor;
    PictureWindow& wide = editor.open(Bitmap::filled({600, 200}, 77), PicKind::Gray8, "/photos/wide.png");
    PictureWindow& tall = editor.open(randomBitmap(10, 1000, 24));
    widgetOf(tall.frame())->showMinimized();
    editor.settle();
    // Scaling 10*1000 to a height of 60 would leave a width of 0.6, so the thumbnail is widened to
    // 3.
    EXPECT_EQ(tall.frame().thumbnail().size(), (Size{3, 60}));
    EXPECT_EQ(app().activePicture, &wide);

    editor.choose(Cmd::MinimizeAll);
    EXPECT_EQ(wide.frame().text(), "wide.png");
    EXPECT_EQ(wide.frame().thumbnailCell().corner(), (Point{15, 15}));
    // The cells stand side by side, 80 pixels apart.
    EXPECT_EQ(tall.frame().thumbnailCell().corner(), (Point{95, 15}));
    Bitmap shown = editor.shown(wide.frame().thumbnail());
    EXPECT_EQ(shown.size(), (Size{60, 20}));
    EXPECT_EQ(test::colorAt(shown, 1, 1), Color::gray(77));
    // With both pictures minimised, the key must not reach either of them, so no mask appears.
    editor.key(Qt::Key_I, Qt::AltModifier, app().mainFrame);
    EXPECT_FALSE(wide.mask);

    editor.drag(tall.frame().thumbnail(), {{1, 5}});
    EXPECT_TRUE(tall.canvas().isVisible() && !tall.minimized());
    EXPECT_EQ(app().activePicture, &tall);
}

TEST(PictureWindows, ANarrowOneKeepsItsMenusBehindAButton) {
    Editor editor;
    const PictureWindow& window = editor.open(randomBitmap(1, 1, 24));
    EXPECT_EQ(window.frame().rect().size(), (Size{100, 100}));
    // The tool button inside Qt's menu bar gives access to the menus that do not fit into its
    // width.
    EXPECT_TRUE(widgetOf(window.frame())->findChild<QMenuBar*>()->findChild<QToolButton*>()->isVisible());
}

TEST(PictureWindows, ALargePictureIsZoomedToFitIfTheSettingSaysSo) {
    Editor editor({.config = {{"CONFIG_ZOOMNEWPIC", "1"}}});
    const PictureWindow& window = editor.open(Bitmap::filled({3000, 3000}, 0));
    // At 1:3 the picture would still measure 1000 pixels each way.
    EXPECT_GT(window.zoom.down, 3);
    EXPECT_EQ(window.clientSize(), window.zoomedSize());
}

TEST(PictureWindows, EveryChangeOfALayerMarksItModified) {
    Editor editor;
    PictureWindow& window = editor.open(randomBitmap(20, 10, 8), PicKind::Gray8, "gray");
    const std::pair<int, std::uint8_t> steps[] = {
        {Cmd::InvertMask, 0}, {Cmd::DeleteMask, 255}, {Cmd::Undo, 0}, {Cmd::Redo, 255}};
    for (const auto& [command, value] : steps) {
        // Clearing the marks first means the star has to come from this very step, undo and redo
        // included. Inverting a missing mask gives 0, as if it had been 255, and deleting a mask
        // leaves 255.
        window.setModified(kAllLayers, false);
        editor.choose(command);
        EXPECT_EQ(window.frame().text(), ".*. 1:1 - gray 20*10*8") << command;
        EXPECT_TRUE(samePixels(window.mask, Bitmap::filled({20, 10}, value))) << command;
    }
    EXPECT_FALSE(editor.isEnabled(Cmd::Redo));
}

TEST(PictureWindows, WithoutMemoryTheMaskAndTheHistoryStayAsTheyWere) {
    Editor editor;
    const PictureWindow& window = editor.open(randomBitmap(200, 100, 24));
    // Lets the first and then the second allocation fail. Whichever it is, no mask, mark or undo
    // step may remain from the unfinished command.
    for (const int failing : {1, 2}) {
        memoryManager().failAllocation(failing);
        editor.choose(Cmd::InvertMask);
        EXPECT_THAT(editor.message(), testing::HasSubstr("ran out of memory"));
        editor.cancelAll();
        EXPECT_FALSE(window.mask || window.isModified(kMaskLayer) || editor.isEnabled(Cmd::Undo));
    }
}

TEST(PictureWindows, ClosingFreesEveryBlock) {
    Editor editor;
    const auto workAndClose = [&] {
        editor.open(randomBitmap(200, 100, 24));
        // Undoing one of two inversions leaves both an undo and a redo step for closing to free.
        for (const int command : {Cmd::InvertMask, Cmd::InvertMask, Cmd::Undo, Cmd::Close})
            editor.choose(command);
        return memoryManager().blockCount();
    };
    const int afterFirst = workAndClose();
    // Compared with the first round, not with the start, because blocks kept for good after first
    // use would otherwise count as leaks.
    EXPECT_EQ(workAndClose(), afterFirst);
}

}  // namespace
}  // namespace kv
