#include "support/editor/editor.h"
#include "support/points.h"

namespace kv {
namespace {

using test::Editor;
using test::Points;
using test::pointsOf;
using testing::HasSubstr;

PictureWindow& openWithCircle(Editor& editor, int radius) {
    PictureWindow& window = editor.open(test::randomBitmap(60, 40, 24));
    window.lasso.setCircle(radius, {30, 20});
    window.setModified(kLassoLayer, true);
    return window;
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
    editor.chooseFile("circle");
    EXPECT_EQ(pointsOf(second.lasso.path()), pointsOf(first.lasso.path()));
    EXPECT_FALSE(second.isModified(kLassoLayer));
    EXPECT_TRUE(editor.isEnabled(Cmd::LassoCrop));
    editor.choose(Cmd::Undo);
    EXPECT_EQ(pointsOf(second.lasso.path()), own);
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
    editor.key(Qt::Key_Escape);
    EXPECT_THAT(editor.message(), HasSubstr("Changes in lasso"));
    editor.answer(Editor::kYes);
    editor.chooseFile(editor.folder / "kept.las");
    EXPECT_EQ(workspace().windowList.count(), 0);
    EXPECT_THAT(editor.folder.read("kept.las"), testing::StartsWith("KESTROVANE_LASSO_100"));
}

}  // namespace
}  // namespace kv
