/*
 * Saves, loads and draws lassos through the editor's commands and file dialogs, then compares
 * point lists, undo, the modified mark and the bytes on disk. The tests start from
 * openWithCircle(), whose radius fixes the number of points, and headerOf() reads back what a
 * saved file says about its list. Answers must be given in the order in which the editor raises
 * its dialogs.
 */
#include "support/editor/editor.h"
#include "support/points.h"
#include "window/tools/tool.h"

namespace kv {
namespace {

using test::Editor;
using test::Points;
using test::pointsOf;
using testing::HasSubstr;

// Marks the lasso as modified explicitly, because later checks need a mark that a save clears, a
// failed save keeps and closing asks about.
PictureWindow& openWithCircle(Editor& editor, int radius) {
    PictureWindow& window = editor.open(test::randomBitmap(60, 40, 24));
    window.lasso.setCircle(radius, {30, 20});
    window.setModified(kLassoLayer, true);
    return window;
}

/// The count and the capacity of the point list in a lasso file, each counting the header as one more point.
std::pair<int, int> headerOf(const std::string& file) {
    // The magic text fills 20 bytes without a terminating zero, and two 32-bit integers in the
    // machine's byte order follow. A file under 20 bytes makes copy() throw, and a header cut
    // short leaves zeros.
    constexpr std::size_t kAfterMagic = 20;
    std::int32_t numbers[2] = {};
    file.copy(reinterpret_cast<char*>(numbers), sizeof numbers, kAfterMagic);
    return {numbers[0], numbers[1]};
}

TEST(LassoFiles, ASavedLassoLoadsIntoAnotherPictureAsAnUndoAction) {
    Editor editor;
    const PictureWindow& first = openWithCircle(editor, 15);
    editor.choose(Cmd::LassoSave);
    editor.chooseFile(editor.folder / "circle");
    EXPECT_FALSE(first.isModified(kLassoLayer));
    EXPECT_EQ(config().getStringDefault("DICT_LASSOPATH", ""), editor.folder / "");

    const PictureWindow& second = openWithCircle(editor, 5);
    const Points own = pointsOf(second.lasso.path());
    editor.choose(Cmd::LassoLoad);
    // The bare name is looked up in the folder that the save above stored as DICT_LASSOPATH.
    editor.chooseFile("circle");
    EXPECT_EQ(pointsOf(second.lasso.path()), pointsOf(first.lasso.path()));
    EXPECT_FALSE(second.isModified(kLassoLayer));
    EXPECT_TRUE(editor.isEnabled(Cmd::LassoCrop));
    editor.choose(Cmd::Undo);
    EXPECT_EQ(pointsOf(second.lasso.path()), own);
}

TEST(LassoFiles, ALoadedLassoHasRoomForItsPointsAndGrowsOnlyWhenItNeedsMore) {
    // The file of a circle of radius 2 counts 10, so the list loaded from it has room for 10. A
    // rectangle's four corners, closing point and header make 6 and fit. The freehand line's ten
    // points, closing point and header make 12, so its capacity grows by 10000 to 10010.
    const struct {
        Tool tool;
        Points drag;
        std::pair<int, int> header;
    } cases[] = {
        {Tool::LassoCircle, {{30, 20}, {32, 20}}, {10, 108}},
        {Tool::LassoRect, {{10, 10}, {20, 15}}, {6, 10}},
        {Tool::Lasso,
         {{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}, {50, 20}, {40, 20}, {30, 20}, {20, 20}, {10, 20}},
         {12, 10010}},
    };
    Editor editor;
    PictureWindow& window = openWithCircle(editor, 2);
    editor.choose(Cmd::LassoSave);
    editor.chooseFile(editor.folder / "small");
    EXPECT_EQ(headerOf(editor.folder.read("small")), std::pair(10, 10000));

    for (const auto& [tool, drag, header] : cases) {
        SCOPED_TRACE(int(tool));
        // Loading again for each tool brings the capacity back to 10, whatever the previous
        // drawing raised it to.
        editor.choose(Cmd::LassoLoad);
        editor.chooseFile("small");
        editor.click(int(tool));
        Points inWindow;
        for (const Point point : drag) inWindow.push_back(window.pictureToWindow(point));
        editor.drag(window.canvas(), inWindow);
        if (tool == Tool::Lasso) editor.drag(window.canvas(), {inWindow.back()}, {.button = Qt::RightButton});
        const std::string name = "drawn" + std::to_string(int(tool));
        editor.choose(Cmd::LassoSave);
        editor.chooseFile(editor.folder / name);
        EXPECT_EQ(headerOf(editor.folder.read(name)), header);
    }
}

TEST(LassoFiles, AFailureIsToldAndChangesNeitherLassoNorFile) {
    Editor editor;
    const PictureWindow& window = openWithCircle(editor, 15);
    const std::string path = editor.folder.write("old.las", "no lasso");

    editor.choose(Cmd::LassoLoad);
    editor.chooseFile(path);
    EXPECT_EQ(editor.message(), "Unable to load lasso.");
    editor.answer(Editor::kOk);

    editor.choose(Cmd::LassoSave);
    editor.chooseFile(path);
    EXPECT_THAT(editor.message(), HasSubstr("already exists"));
    editor.answer(Editor::kNo);
    EXPECT_EQ(editor.modal(), nullptr);

    editor.choose(Cmd::LassoSave);
    editor.chooseFile(path);
    {
        // The disk is full just while the confirmed overwrite runs: the old text must survive even
        // though its replacement was agreed to.
        const test::FullDisk full(100);
        editor.answer(Editor::kYes);
    }
    EXPECT_EQ(editor.message(), "Lasso could not be saved.");
    EXPECT_EQ(editor.folder.read("old.las"), "no lasso");
    EXPECT_EQ(window.lasso.path().size(), 61);
    EXPECT_TRUE(window.isModified(kLassoLayer));
}

TEST(LassoFiles, ClosingAWindowAsksUntilTheLassoIsSaved) {
    Editor editor;
    settings().lassoModifiedWarning = true;
    openWithCircle(editor, 15);
    editor.choose(Cmd::Close);
    editor.answer(Editor::kYes);
    // Escape leaves the file dialog without saving, so the window has to stay open and ask again.
    editor.key(Qt::Key_Escape);
    EXPECT_THAT(editor.message(), HasSubstr("Changes in lasso"));
    editor.answer(Editor::kYes);
    editor.chooseFile(editor.folder / "kept.las");
    EXPECT_EQ(workspace().windowList.count(), 0);
    EXPECT_THAT(editor.folder.read("kept.las"), testing::StartsWith("KESTROVANE_LASSO_100"));
}

}  // namespace
}  // namespace kv
