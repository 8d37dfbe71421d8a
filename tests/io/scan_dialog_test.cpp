/*
 * Drives the scan dialog through a simulated editor, with /bin/sh playing the scanning program.
 * startScan fills the fields and starts the program in the editor's folder; scan also waits for
 * the dialog to give way. The tests then judge the outcome by the modal id and the number of open
 * windows.
 */
#include <filesystem>

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

enum Control {
    kDialog = 1950,
    kProgram = 1951,
    kDirectory = 1953,
    kParameters = 1955,
    kPicturePath = 1958,
    kStart = 1959,
    kCancel = 1960,
};

// The script travels as one double-quoted argument after -c, so the scripts here quote with single
// quotes.
void startScan(Editor& editor, const std::string& script, const std::string& program = "/bin/sh") {
    editor.choose(Cmd::Scan);
    editor.control(kProgram).setText(program);
    editor.control(kDirectory).setText(editor.folder.path());
    editor.control(kParameters).setText("-c \"" + script + '"');
    editor.control(kPicturePath).setText("out.pnm");
    editor.click(kStart);
}

bool scan(Editor& editor, const std::string& script) {
    startScan(editor, script);
    // A message box over the dialog ends the wait too, so true does not prove that a picture
    // opened.
    return editor.waitUntil([&] { return editor.modalId() != kDialog; });
}

TEST(Scanning, TheScannersPictureOpensInEveryMode) {
    Editor editor;
    editor.folder.write("dll.conf", "test\n");
    const std::string scanner =
        "SANE_CONFIG_DIR=. scanimage -d test --test-picture 'Color pattern' --resolution 127 -x 40 -y 20";
    int scans = 0;
    for (const char* mode : {"Color", "Gray", "Gray --depth 1"}) {
        ASSERT_TRUE(scan(editor, scanner + " --mode " + mode + " > out.pnm"));
        ASSERT_EQ(app().windowList.count(), ++scans) << mode;
        std::string rows = editor.folder.outputOf("convert out.pnm -flip -depth 8 bgr:-");
        // 40 by 20 mm at 127 dpi, which is 5 pixels per mm, gives 200 by 100 pixels. A row of 200
        // * 3 = 600 bytes is a multiple of 4 and needs no padding.
        ASSERT_EQ(rows.size(), 600U * 100);
        const BitmapDesc expected{reinterpret_cast<std::uint8_t*>(rows.data()), 200, 100, 600, 24};
        EXPECT_TRUE(test::samePixels(app().activePicture->picture, expected)) << mode;
    }
}

TEST(Scanning, AProgramThatFailsOpensNoOldPicture) {
    Editor editor;
    // A readable picture from earlier: if a failed run opened it, the window count would rise
    // above 0.
    editor.folder.write("out.pnm", "P5 1 1 255 x");
    for (const char* script : {"exit 3", "kill -9 $$"}) ASSERT_TRUE(scan(editor, script));
    startScan(editor, "true", "/no/such/program");
    EXPECT_EQ(editor.message(), "Program failed error 2");
    editor.answer(Editor::kOk);
    EXPECT_EQ(editor.modalId(), kDialog);
    EXPECT_EQ(app().windowList.count(), 0);
}

TEST(Scanning, ACancelledProgramsEndLeavesTheNextDialogAlone) {
    Editor editor;
    editor.folder.write("out.pnm", "P5 1 1 255 x");
    // Ends once "go" exists or out.pnm is gone, so the shell does not loop on after the folder is
    // deleted.
    startScan(editor, "until [ -e go -o ! -e out.pnm ]; do sleep 0.02; done; touch ended");
    editor.click(kCancel);
    editor.choose(Cmd::Scan);
    EXPECT_EQ(editor.control(kProgram).text(), "/bin/sh");
    editor.folder.write("go", "");
    ASSERT_TRUE(editor.waitUntil([&] { return std::filesystem::exists(editor.folder / "ended"); }));
    // Leaves time for the old program's end to reach the editor; without it the checks could pass
    // too early.
    editor.wait(200);
    EXPECT_EQ(editor.modalId(), kDialog);
    EXPECT_EQ(app().windowList.count(), 0);
}

TEST(Scanning, TheDialogIsTidy) {
    test::expectTidyEverywhere([](Editor& editor) {
        editor.choose(Cmd::Scan);
        return editor.modal();
    });
}

}  // namespace
}  // namespace kv
