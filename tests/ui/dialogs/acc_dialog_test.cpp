/*
 * Works the shortcuts dialog as a user would and checks what it shows, what OK puts into the menus
 * and what survives a restart. A key press fills the typed field and names the command that holds
 * the combination, and Assign then gives it to the command selected in the list. Edits stay inside
 * the dialog until OK, so the tests look at menu texts and at the effect of keys only after
 * closing it. The dialog opens on the main window's menus with the first command selected, which
 * several tests rely on.
 */
#include <QListWidget>

#include "platform/controls.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;
using testing::ElementsAre;

// kTyped shows the combination last pressed and kOwner the command that holds it. kShortcuts lists
// the combinations of the command selected in kCommands.
enum Control {
    kMenus = 5051,
    kMainWindow = 5052,
    kPictureWindow = 5054,
    kOk = 5055,
    kAssign = 5056,
    kCancel = 5057,
    kDelete = 5058,
    kCommands = 5061,
    kReset = 5062,
    kShortcuts = 5064,
    kTyped = 5065,
    kOwner = 5067,
    kEscCloses = 5068,
};

// Gives the rows from top to bottom. The id has to belong to a control made of a QListWidget,
// since the result of the cast is used directly.
std::vector<std::string> linesOf(Editor& editor, int id) {
    const auto* list = qobject_cast<QListWidget*>(test::widgetOf(editor.control(id)));
    std::vector<std::string> lines;
    for (int row = 0; row < list->count(); ++row) lines.push_back(list->item(row)->text().toStdString());
    return lines;
}

// The key has to come first: Assign takes whatever the typed field holds at that moment.
void assign(Editor& editor, Qt::Key key, Qt::KeyboardModifiers keys) {
    editor.key(key, keys);
    editor.click(kAssign);
}

TEST(AccDialog, CapturesLettersDigitsDeleteAndFunctionKeysOnly) {
    Editor editor;
    editor.choose(Cmd::Shortcuts);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        const char* typed;
        const char* owner;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+S", "Save As..."},
        {Qt::Key_L, Qt::ControlModifier, "Ctrl+L", "Load Picture..."},
        {Qt::Key_Period, Qt::NoModifier, "", ""},
        {Qt::Key_7, Qt::NoModifier, "7", ""},
        {Qt::Key_Delete, Qt::NoModifier, "Delete", ""},
        {Qt::Key_F12, Qt::AltModifier, "Alt+F12", ""},
        {Qt::Key_F13, Qt::NoModifier, "", ""},
        {Qt::Key_Control, Qt::NoModifier, "Ctrl", ""},
    };
    // The order matters. The period follows Ctrl+L and F13 follows Alt+F12, so the empty text
    // proves that a refused key also clears the combination before it.
    for (const auto& [key, keys, typed, owner] : cases) {
        editor.key(key, keys);
        EXPECT_EQ(editor.control(kTyped).text(), typed);
        EXPECT_EQ(editor.control(kOwner).text(), owner);
    }
    // Ctrl on its own is shown only for a moment. Once the field is empty, Assign has nothing to
    // add and the list keeps its single entry.
    EXPECT_TRUE(editor.waitUntil([&] { return editor.control(kTyped).text().empty(); }));
    editor.click(kAssign);
    EXPECT_THAT(linesOf(editor, kShortcuts), ElementsAre("Ctrl+L"));
}

TEST(AccDialog, TakesACombinationFromTheOtherMenuAtOnceAndForGood) {
    Editor editor;
    editor.open(test::randomBitmap(8, 8, 24));
    editor.choose(Cmd::Shortcuts);
    editor.select(kMenus, 1);
    editor.select(kCommands, 2);
    // Ctrl+S belongs to Save in the picture window's menu until now, so the new owner has to take
    // it away there as well.
    assign(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(editor.control(kOwner).text(), "Swap foreground/background color");
    editor.click(kEscCloses);
    editor.click(kOk);

    EXPECT_EQ(editor.menuItem(Cmd::Save)->text(), "&Save");
    EXPECT_FALSE(settings().closePanelByEsc);
    editor.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(settings().foreground, kWhite);

    editor.restart();
    editor.open(test::randomBitmap(8, 8, 24));
    editor.key(Qt::Key_S, Qt::ControlModifier);
    // The swapped colors outlive the restart, so the foreground begins as white and the second
    // swap makes it black. Had the shortcut been lost, it would still be white.
    EXPECT_EQ(settings().foreground, kBlack);
}

TEST(AccDialog, OrdersAndDeletesTheShortcutsOfACommand) {
    Editor editor;
    editor.open(test::randomBitmap(8, 8, 24));
    editor.choose(Cmd::Shortcuts);
    editor.click(kPictureWindow);
    assign(editor, Qt::Key_F2, {});
    assign(editor, Qt::Key_F3, {});
    // Assigning F3 twice leaves one entry. New combinations go to the top, above F2 and the
    // original Ctrl+S.
    assign(editor, Qt::Key_F3, {});
    EXPECT_THAT(linesOf(editor, kShortcuts), ElementsAre("F3", "F2", "Ctrl+S"));

    // Removes F3, the entry just assigned. It is still the typed combination, but now has no
    // owner.
    editor.click(kDelete);
    EXPECT_EQ(editor.control(kOwner).text(), "");
    editor.select(kShortcuts, 1);
    // Return moves the selected Ctrl+S to the top instead of closing the dialog. The selection
    // goes with it, so the next Delete removes Ctrl+S and leaves F2 for the menu.
    editor.key(Qt::Key_Return);
    EXPECT_THAT(linesOf(editor, kShortcuts), ElementsAre("Ctrl+S", "F2"));
    editor.click(kDelete);
    editor.click(kOk);
    EXPECT_EQ(editor.menuItem(Cmd::Save)->text(), "&Save\tF2");
}

TEST(AccDialog, ResetAndCancelDropTheEdits) {
    Editor editor;
    editor.choose(Cmd::Shortcuts);
    editor.click(kPictureWindow);
    // Takes Ctrl+L from the main window's Load Picture, so Reset has to restore two commands: the
    // one that gained it and the one that lost it.
    assign(editor, Qt::Key_L, Qt::ControlModifier);
    editor.click(kReset);
    EXPECT_THAT(linesOf(editor, kShortcuts), ElementsAre("Ctrl+S"));
    EXPECT_EQ(editor.control(kOwner).text(), "Load Picture...");
    editor.click(kAssign);
    editor.click(kCancel);

    editor.choose(Cmd::Shortcuts);
    // The dialog reopens on the main window although it was left on the picture window, and Ctrl+L
    // is back with its first command.
    EXPECT_TRUE(Button(editor.control(kMainWindow)).isChecked());
    EXPECT_THAT(linesOf(editor, kShortcuts), ElementsAre("Ctrl+L"));
}

}  // namespace
}  // namespace kv
