/*
 * Starts the program several times within one test and checks what a run leaves behind for the
 * next: the language, the colours and the place of the main window. An Editor given .config starts
 * from those stored values, and restart() begins a new run that finds what the last one kept. The
 * last test needs no Editor and calls parseCommandLine() directly.
 */
#include "app/command_line.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

constexpr int kLanguageDialog = 1400;
constexpr int kGermanButton = 1406;

TEST(StartUp, AsksForTheLanguageUntilOneIsChosen) {
    Editor editor({.arguments = {}});
    ASSERT_EQ(editor.modalId(), kLanguageDialog);
    EXPECT_TRUE(test::isTidy(editor.modal()));
    // Escape leaves the dialog without a choice. The menu is then English, but nothing counts as
    // chosen, so the restart below must ask again for the German button to be there.
    editor.key(Qt::Key_Escape);
    EXPECT_EQ(editor.menuItem(Cmd::Open)->text(), "&Load Picture...\tCtrl+L");

    editor.restart();
    editor.click(kGermanButton);
    editor.restart();
    EXPECT_FALSE(editor.modal());
    EXPECT_TRUE(editor.menuItem(Cmd::Open)->text().endsWith("\tStrg+L"));

    // A language given as an argument is kept like one chosen in the dialog: it replaces German
    // and still holds after the next restart, which passes no argument.
    editor.restart({"-english"});
    editor.restart();
    EXPECT_EQ(settings().language, kEnglish);
}

TEST(StartUp, KeepsTheSettingsAndTheWindowsPlace) {
    Editor editor;
    editor.choose(Cmd::SwapColors);
    const Rect place = Rect::at({80, 128}, {960, 768});
    app().mainFrame.setFrameRect(place);
    editor.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(editor.isRunning());

    editor.restart();
    EXPECT_EQ(settings().foreground, kWhite);
    EXPECT_EQ(app().mainFrame.frameRect(), place);
}

TEST(StartUp, KeepsTheWholeWindowOnTheScreen) {
    const Rect screen = Rect::at({}, {1280, 1024});
    // The numbers are left, top, width and height as fractions of the screen. In the last case 0.9
    // + 0.75 passes the lower edge, so the window can't stay where it was stored.
    for (const char* stored : {"-0.1 0 0.001 2", "0 0 0.5 1", "0.5 0.9 0.5 0.75"}) {
        Editor editor({.config = {{"MAIN_WINDOW", stored}}});
        const Rect place = app().mainFrame.frameRect();
        // A rectangle equals its intersection with the screen only if no part of it lies outside.
        EXPECT_EQ(place.intersected(screen), place) << stored;
        EXPECT_GE(place.height(), screen.height() / 2) << stored;

        editor.restart();
        EXPECT_EQ(app().mainFrame.frameRect(), place) << stored;
    }
}

TEST(StartUp, SurvivesAbsurdStoredValues) {
    Editor editor({.config = {{"MAIN_WINDOW", "nan 1e300 -inf 0"},
                              {"GlobalDialogWindowPos", "1e300 -1e300 1e300 1e300"},
                              {"CONFIG_FRAMEACCTABLE", "ffff 0000 >0011 006c 006e<"},
                              {"CONFIG_PANELFONTSIZE", "99999999999999"},
                              {"CONFIG_PANELFONT", "No Such Face"}}});
    EXPECT_TRUE(app().mainFrame.isVisible());
    // The stored accelerator table leaves Open without a key, so no tab and shortcut follow the
    // text.
    EXPECT_EQ(editor.menuItem(Cmd::Open)->text(), "&Load Picture...");
}

TEST(CommandLine, TellsOptionsFromPictures) {
    const test::ScratchDirectory folder;
    const CommandLine options =
        parseCommandLine({"program", "-DEUTSCH", "a.bmp", "-configpath", folder / "file.cfg", "-CONFIGPATH",
                          "/no/such", "-English", "-CONFIGPATH"});
    // Options match in any mix of cases, and the later language wins over -DEUTSCH. The path of a
    // file gives its folder, and /no/such does not replace it. The last -CONFIGPATH has no value
    // after it and so counts as a picture.
    EXPECT_EQ(options.language, kEnglish);
    EXPECT_EQ(options.configDir, folder / "");
    EXPECT_THAT(options.pictures, testing::ElementsAre("a.bmp", "-CONFIGPATH"));
}

}  // namespace
}  // namespace kv
