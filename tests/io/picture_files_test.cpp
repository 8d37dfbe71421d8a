/*
 * Exercises opening, saving, dropping and closing pictures and masks through the editor's real
 * dialogs. Files are prepared in a scratch folder, commands and answers are fed to the running
 * editor, and the results are read from window titles, messages, pixels and the files themselves.
 * The dialogs form a sequence, so each answer goes to the one that is open at that moment, and one
 * answer too many or too few shifts all that follow.
 */
#include "io/picture_files.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "io/formats/picture_file.h"
#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;
using test::randomBitmap;
using test::samePixels;
using testing::HasSubstr;

// Takes 8-bit pixels as gray and any other depth as 24-bit colour, so pass just these two depths.
// The path is returned so that the call can stand inside chooseFile().
std::string writePng(const std::string& path, const BitmapDesc& pixels) {
    const PicKind kind = pixels.bitsPerPixel == 8 ? PicKind::Gray8 : PicKind::Color24;
    EXPECT_EQ(saveBitmapFile(path, FileType::Png, {pixels, kind}), SaveResult::Saved);
    return path;
}

// A dialog must be open. If it is not a file dialog, the cast to a reference throws std::bad_cast
// and the test fails there.
QFileDialog& fileDialog(const Editor& editor) {
    return dynamic_cast<QFileDialog&>(*editor.modal());
}

QString proposedName(const Editor& editor) {
    return fileDialog(editor).findChild<QLineEdit*>("fileNameEdit")->text();
}

// Loads without remembering the folder, then reports a change of the picture layer, so that
// closing or quitting has something to ask about although the pixels still equal the file.
PictureWindow& openModified(Editor& editor, const std::string& path) {
    editor.run([&] { loadPicture(path, Remember::No); });
    app().activePicture->layerChanged(Layer::Picture);
    return *app().activePicture;
}

TEST(PictureFiles, ThoseOnTheCommandLineOpenAndOthersAreSkippedInSilence) {
    const test::ScratchDirectory folder;
    // The byte FF is not valid UTF-8, so the title below matches only if the path is carried
    // through byte for byte.
    const std::string odd = writePng(folder / "Größe 写真 100% & ~ \xFF.png", randomBitmap(9, 7, 24));
    Editor editor({.arguments = {"-ENGLISH", folder.write("text", "no picture"), odd, folder / "missing",
                                 folder.path()}});
    ASSERT_TRUE(editor.waitUntil([] { return app().activePicture; }));
    EXPECT_FALSE(editor.modal());
    EXPECT_EQ(app().windowList.count(), 1);
    EXPECT_EQ(app().activePicture->frame().text(), "... 1:1 - " + odd + " 9*7*24");
}

TEST(PictureFiles, TheLoadDialogRemembersFolderAndTypeAndExplainsFailures) {
    Editor editor;
    // The %1 in the name would be replaced if the path were ever used as a pattern for
    // QString::arg().
    const std::string folder = editor.folder / "Fotos ä 写真 %1/";
    // Nine gray levels are too many for a 1-bit BMP but fit into the 16 entries of a 4-bit one.
    ASSERT_TRUE(
        editor.folder.run("mkdir 'Fotos ä 写真 %1' && convert -size 8x8 gradient: -colors 9 BMP3:four.bmp"));
    const Bitmap pixels = randomBitmap(9, 7, 24);
    editor.choose(Cmd::Open);
    editor.chooseFile(writePng(folder + "small.png", pixels));
    EXPECT_TRUE(samePixels(app().activePicture->picture, pixels));

    // After a restart the folder and type can come only from the stored configuration.
    editor.restart();
    editor.choose(Cmd::Open);
    EXPECT_EQ(fileDialog(editor).directory().path().toStdString() + '/', folder);
    EXPECT_EQ(fileDialog(editor).selectedNameFilter(), "PNG (*.PNG)");
    const auto* listed = fileDialog(editor).findChild<QListView*>("listView");
    // Qt's file system model fills in the background, so the row count has to be waited for.
    EXPECT_TRUE(editor.waitUntil([&] { return listed->model()->rowCount(listed->rootIndex()) == 1; }));
    editor.chooseFile(editor.folder.write("text.png", "no picture"));
    EXPECT_EQ(editor.message(), "Unable to load Picture.");
    editor.answer(Editor::kOk);

    editor.choose(Cmd::Open);
    editor.chooseFile(editor.folder / "four.bmp");
    EXPECT_THAT(editor.message(), HasSubstr("This is a 4 bit picture."));
    editor.answer(Editor::kOk);
    EXPECT_FALSE(editor.modal());
}

TEST(PictureFiles, SaveAsTakesTheTypeFromTheNameAndAsksBeforeOverwriting) {
    Editor editor;
    PictureWindow& window =
        openModified(editor, writePng(editor.folder / "photo.png", randomBitmap(9, 7, 24)));
    editor.choose(Cmd::SaveAs);
    EXPECT_EQ(proposedName(editor), "photo.PNG");
    fileDialog(editor).selectNameFilter("JPEG (*.JPG)");
    // selectNameFilter() does not emit this signal, which Qt sends when a user picks a filter, so
    // the test sends it for the proposed name to follow.
    Q_EMIT fileDialog(editor).filterSelected("JPEG (*.JPG)");
    EXPECT_EQ(proposedName(editor), "photo.JPG");

    const std::string taken = editor.folder.write("taken.bmp", "old");
    // The filter still says JPEG here, yet the file becomes a BMP: the ending of the typed name
    // wins.
    editor.chooseFile(taken);
    EXPECT_THAT(editor.message(), HasSubstr(taken));
    editor.answer(Editor::kNo);
    EXPECT_EQ(editor.folder.read("taken.bmp"), "old");
    // No second Save As is needed, because refusing to overwrite leads back to the file dialog.
    editor.chooseFile(taken);
    editor.answer(Editor::kYes);
    EXPECT_EQ(detectFileType(taken), FileType::Bmp);
    EXPECT_EQ(window.frame().text(), "... 1:1 - " + taken + " 9*7*24");

    fillBytes(window.picture, 5);
    editor.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(editor.modal());
    EXPECT_TRUE(samePixels(loadBitmapFile(taken).picture.image, window.picture));
}

TEST(PictureFiles, TheFirstSaveOfANewPictureOffersBmp) {
    Editor editor;
    const PictureWindow& window = editor.open(randomBitmap(9, 7, 24), PicKind::Color24, "new_1");
    for (const int command : {Cmd::Save, Cmd::SaveMask}) {
        editor.choose(command);
        EXPECT_EQ(fileDialog(editor).selectedNameFilter(), "BMP (*.BMP)") << command;
        editor.cancelAll();
    }
    editor.choose(Cmd::Save);
    EXPECT_EQ(proposedName(editor), "new_1");
    // With no ending to go by, the type comes from the selected filter, BMP, and is kept for the
    // window.
    editor.chooseFile(editor.folder / "first");
    EXPECT_EQ(detectFileType(editor.folder / "first"), FileType::Bmp);
    EXPECT_EQ(window.pictureFileType, int(FileType::Bmp));
}

TEST(PictureFiles, AFailedSaveKeepsTheOldFileAndClosingAsksAgain) {
    Editor editor;
    const PictureWindow& window =
        openModified(editor, writePng(editor.folder / "photo.png", randomBitmap(90, 70, 24)));
    const std::string old = editor.folder.read("photo.png");
    // Changes a single row, which is enough to tell the new file from the old. The other 69 rows
    // stay random and hardly compress, so the file is too big for the full disk below.
    fillBytes({window.picture.bits, 90, 1, window.picture.bytesPerRow, 24}, 5);

    editor.choose(Cmd::Quit);
    // Escape does not count as an answer: the question is still there for the Yes that follows.
    editor.key(Qt::Key_Escape);
    {
        const test::FullDisk full(1000);
        editor.answer(Editor::kYes);
    }
    EXPECT_EQ(editor.message(), "The picture is not saved!");
    EXPECT_EQ(editor.folder.read("photo.png"), old);
    EXPECT_TRUE(window.isModified(kPictureLayer));
    editor.answer(Editor::kOk);

    EXPECT_THAT(editor.message(), HasSubstr("Save now?"));
    editor.answer(Editor::kYes);
    EXPECT_FALSE(editor.isRunning());
    EXPECT_NE(editor.folder.read("photo.png"), old);
}

TEST(PictureFiles, SaveAsStartsWithThePicturesStoredTypeOrElseTheMasks) {
    // The mask's type, 2 for PNG, is used only where the picture has no entry of its own; with 1
    // stored for the picture, JPEG wins.
    const std::pair<test::EditorOptions, const char*> cases[] = {
        {{.config = {{"FILETYPE_FOR_MASK", "2"}}}, "PNG (*.PNG)"},
        {{.config = {{"FILETYPE_FOR_SAVEPICTURE", "1"}, {"FILETYPE_FOR_MASK", "2"}}}, "JPEG (*.JPG)"},
        // A stored text that is no number still counts as the picture's own type.
        {{.config = {{"FILETYPE_FOR_SAVEPICTURE", "none"}, {"FILETYPE_FOR_MASK", "2"}}}, "BMP (*.BMP)"},
        {{.config = {{"FILETYPE_FOR_SAVEPICTURE", "9"}}}, "IMG (*.IMG)"},
    };
    for (const auto& [options, filter] : cases) {
        Editor editor(options);
        editor.open(randomBitmap(9, 7, 24));
        editor.choose(Cmd::SaveAs);
        EXPECT_EQ(fileDialog(editor).selectedNameFilter(), filter);
    }
}

TEST(PictureFiles, QuittingAsksFromTheOldestWindowAndACancelledSaveAsksAgain) {
    Editor editor({.config = {{"CONFIG_MASKMODIFIEDWARNING", "1"}}});
    editor.open(randomBitmap(9, 7, 1), PicKind::BlackWhite, "older").layerChanged(Layer::Picture);
    editor.open(randomBitmap(9, 7, 8), PicKind::Gray8, "newer");
    editor.choose(Cmd::InvertMask);

    editor.choose(Cmd::Quit);
    editor.answer(Editor::kYes);
    // This cancels the file dialog that Yes opened for the unnamed picture, so the same question
    // returns. A 1-bit picture is then refused as JPEG, two messages are confirmed, and No gives
    // up "older". The picture in "newer" is unchanged, so the next question concerns its mask.
    editor.key(Qt::Key_Escape);
    EXPECT_THAT(editor.message(), HasSubstr("picture\nolder"));
    editor.answer(Editor::kYes);
    editor.chooseFile(editor.folder / "refused.jpg");
    EXPECT_THAT(editor.message(), HasSubstr("can not be saved in JPEG"));
    editor.answer(Editor::kOk);
    editor.answer(Editor::kOk);
    editor.answer(Editor::kNo);
    EXPECT_THAT(editor.message(), HasSubstr("mask\nnewer"));
}

TEST(PictureFiles, ALoadedMaskSitsAtTheLowerLeftAndIsSavedAsGray) {
    Editor editor;
    const PictureWindow& window = editor.open(randomBitmap(6, 6, 24));
    editor.choose(Cmd::LoadMask);
    editor.chooseFile(writePng(editor.folder / "mask.png", Bitmap::filled({9, 2}, 40)));
    // Rows are stored from the bottom up, so the first two in memory are the lowest. Of the 9 by 2
    // mask, 6 columns fit the picture, and what it does not cover is 255.
    const Bitmap expected = Bitmap::filled({6, 6}, 255);
    fillBytes({expected.bits, 6, 2, expected.bytesPerRow, 8}, 40);
    EXPECT_TRUE(samePixels(window.mask, expected));

    // No file dialog is answered here, because the mask goes back to the file it was loaded from.
    editor.choose(Cmd::SaveMask);
    EXPECT_TRUE(samePixels(loadBitmapFile(editor.folder / "mask.png").picture.image, expected));
    editor.choose(Cmd::Undo);
    EXPECT_FALSE(window.mask);
}

TEST(PictureFiles, TheFileOptionsDecideOnAlphaAndKind) {
    Editor editor({.config = {{"CONFIG_PNGALPHA2MASK", "1"}, {"CONFIG_FILEEXPAND", "1"}}});
    ASSERT_TRUE(editor.folder.run(
        "convert -size 4x4 'xc:rgba(9,8,7,0.2)' PNG32:alpha.png && convert rose: PNG8:palette.png"));
    // An opacity of 0.2 is 0.2 * 255 = 51 in the mask.
    EXPECT_TRUE(
        samePixels(openModified(editor, editor.folder / "alpha.png").mask, Bitmap::filled({4, 4}, 51)));
    EXPECT_EQ(openModified(editor, editor.folder / "palette.png").kind, PicKind::Color24);
}

TEST(DroppedFiles, PicturesAmongThemOpenUnlessADialogRuns) {
    Editor editor;
    const std::string text = editor.folder.write("text", "no picture");
    // A space, '#' and "%20" would alter the name if it passed through a URL without proper
    // quoting.
    const std::string picture = writePng(editor.folder / "a b#%20ä.png", randomBitmap(9, 7, 8));
    EXPECT_FALSE(editor.drop(app().mainFrame, {text, editor.folder.path()}));
    EXPECT_TRUE(editor.drop(app().mainFrame, {text, picture}));
    // The same file dropped twice opens two windows, which makes three with the one before.
    EXPECT_TRUE(editor.drop(app().activePicture->canvas(), {picture, picture}));
    EXPECT_EQ(config().getString("PICTURE_LOADPATH"), nullptr);

    editor.choose(Cmd::Open);
    EXPECT_FALSE(editor.drop(app().mainFrame, {picture}));
    EXPECT_EQ(app().windowList.count(), 3);
}

}  // namespace
}  // namespace kv
