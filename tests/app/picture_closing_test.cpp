/*
 * Checks that closing a save question without an answer stops the closing or quitting at that
 * point, while pictures already dealt with stay closed. One test leads two modified pictures
 * through Close and repeated Quit until the editor ends.
 */
#include "app/picture_closing.h"

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;
using test::randomBitmap;
using testing::HasSubstr;

void closeQuestion(Editor& editor) {
    ASSERT_THAT(editor.message(), HasSubstr("Save now?"));
    editor.closeModal();
    EXPECT_FALSE(editor.modal());
}

TEST(PictureClosing, TheQuestionsCloseButtonKeepsTheWindowAndTheEditor) {
    Editor editor({.config = {{"CONFIG_MASKMODIFIEDWARNING", "1"}}});
    PictureWindow& older = editor.open(randomBitmap(9, 7, 24), PicKind::None, "older");
    older.layerChanged(Layer::Picture);
    // With the mask warning on, this gives `older` a second question besides the one about its
    // picture.
    editor.choose(Cmd::InvertMask);
    editor.open(randomBitmap(9, 7, 24), PicKind::None, "newer").layerChanged(Layer::Picture);

    editor.choose(Cmd::Close);
    closeQuestion(editor);
    EXPECT_EQ(app().windowList.count(), 2);

    // The picture's question is answered, the mask's is not.
    editor.choose(Cmd::Quit);
    EXPECT_THAT(editor.message(), HasSubstr("picture\nolder"));
    editor.answer(Editor::kNo);
    closeQuestion(editor);
    EXPECT_TRUE(editor.isRunning());
    ASSERT_EQ(app().windowList.count(), 2);
    EXPECT_TRUE(older.isModified(kPictureLayer));

    // Two answers, for the picture and the mask, let `older` go; the question left open is the one
    // about `newer`.
    editor.choose(Cmd::Quit);
    editor.answer(Editor::kNo);
    editor.answer(Editor::kNo);
    closeQuestion(editor);
    EXPECT_TRUE(editor.isRunning());
    ASSERT_EQ(app().windowList.count(), 1);
    EXPECT_EQ(app().activePicture->fileName, "newer");

    // Only the picture of `newer` is still unsaved, so one answer is enough.
    editor.choose(Cmd::Quit);
    editor.answer(Editor::kNo);
    EXPECT_FALSE(editor.isRunning());
}

}  // namespace
}  // namespace kv
