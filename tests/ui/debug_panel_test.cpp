/*
 * Checks the debug panel: which log lines it shows, how it shortens them, its log file, and what
 * it remembers between runs. Lines enter through the static log() with a level, and the tests read
 * them back from the panel's text or from the file. A restart of the editor stands for a new run,
 * so whatever is expected after it must have been stored.
 */
#include "ui/debug_panel.h"

#include <filesystem>

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

enum Control { kLog = 451, kClear = 452, kLevel = 456, kWrite = 458 };
constexpr const char* kDisplayKey = "DEBUGTOOL_DICTIONARY_Display";

const DialogWindow& panel() {
    return ui().debugPanel->window();
}

std::string shownLog() {
    return panel().item(kLog).text();
}

TEST(DebugPanel, ShowsLinesFromTheChosenLevelUpAsPlainText) {
    Editor editor({.config = {{kDisplayKey, "8"}}});
    EXPECT_TRUE(test::isTidy(test::widgetOf(panel())));
    editor.type(kLevel, "3");
    // Return confirms the typed level; the log is then cleared so that only the three lines below
    // can be in it.
    editor.key(Qt::Key_Return, {}, editor.control(kLevel));
    editor.click(kClear);
    DebugPanel::log(2, "dropped");
    DebugPanel::log(3, "100%s <b>%n");
    DebugPanel::log(4, std::string(2000, 'x'));
    // Percent signs and tags come out unchanged, and the line of 2000 characters is cut to 1024.
    EXPECT_EQ(shownLog(), "100%s <b>%n\n" + std::string(1024, 'x') + '\n');

    editor.type(kLevel, "9");
    editor.key(Qt::Key_Return, {}, editor.control(kLevel));
    editor.restart();
    // The typed 9 is beyond the range and comes back as 5.
    EXPECT_EQ(panel().spin(kLevel).value(), 5);
}

TEST(DebugPanel, GoesAndComesBackWithTheMainWindow) {
    Editor editor({.config = {{kDisplayKey, "8"}}});
    QWidget* main = test::widgetOf(app().mainFrame);
    main->setWindowState(Qt::WindowMinimized);
    editor.settle();
    EXPECT_FALSE(panel().isVisible());
    main->setWindowState(Qt::WindowNoState);
    editor.settle();
    EXPECT_TRUE(panel().isVisible());
}

TEST(DebugPanel, ShowsTheTopLevelInAMessageBoxEvenWhileHidden) {
    Editor editor;
    EXPECT_FALSE(panel().isVisible());
    // The message box waits for an answer, so the call is handed to the editor, which leaves the
    // test free to read the message.
    editor.run([] { DebugPanel::log(256 + 5, "fatal"); });
    EXPECT_EQ(editor.message(), "fatal");
}

TEST(DebugPanel, DropsTheOldestTextWhenFull) {
    const Editor editor;
    // With line feeds this makes 500 * 1025 = 512500 characters, more than the 500000 that are
    // kept.
    for (int i = 0; i < 500; ++i) DebugPanel::log(1, std::string(1024, 'x'));
    DebugPanel::log(1, "newest");
    EXPECT_EQ(shownLog().size(), 500000);
    EXPECT_TRUE(shownLog().ends_with("x\nnewest\n"));
}

TEST(DebugPanel, EmptiesTheLogFileOnlyAtItsFirstStartInARun) {
    Editor editor({.config = {{kDisplayKey, "8"}}});
    const std::filesystem::path before = std::filesystem::current_path();
    // The log file is created in the current directory. That setting belongs to the whole process,
    // so it is put back at the end, after the editor has quit.
    std::filesystem::current_path(editor.folder.path());
    editor.folder.write("DEBUB.LOG", "stale");
    for (const char* line : {"first", "unwritten", "second"}) {
        // Each click toggles writing: on for "first", off for "unwritten", on again for "second".
        editor.click(kWrite);
        DebugPanel::log(1, line);
    }
    const std::string header = "DEBUG LOGFILE OF: kestrovane\nToday is [^\n]+:[0-9][0-9]\n";
    // "stale" is gone, but "first" survives the second start, which only adds another header.
    EXPECT_THAT(editor.folder.read("DEBUB.LOG"),
                testing::MatchesRegex(header + "first\n " + header + "second\n "));

    editor.restart();
    EXPECT_THAT(editor.folder.read("DEBUB.LOG"), testing::MatchesRegex(header + "(Menu::enableMenu\n )*"));
    editor.quit();
    std::filesystem::current_path(before);
}

TEST(DebugPanel, RemembersItsPlaceInsideTheScreenAndWhetherItWasShown) {
    Editor editor({.config = {{kDisplayKey, "8"}, {"DEBUGTOOL_DICTIONARY", "0.99 0.99 0.001 0.001"}}});
    EXPECT_EQ(panel().screenRect().right, 1280);
    EXPECT_NEAR(panel().screenRect().top, 1024, 2) << "give or take the desktop's decoration";

    // The place is stored as fractions of the screen. On 1280 by 1024 these are 0.125 and 0.5,
    // which are short enough to come back exactly.
    const Rect place = Rect::at({160, 128}, {640, 512});
    panel().setScreenRect(place);
    editor.settle();
    editor.restart();
    EXPECT_EQ(panel().screenRect(), place);
    EXPECT_GT(panel().item(kLog).size().width, 600);

    // Closing only hides the panel, and the next run must start with it hidden.
    test::widgetOf(panel())->close();
    editor.settle();
    editor.restart();
    EXPECT_FALSE(panel().isVisible());
}

}  // namespace
}  // namespace kv
