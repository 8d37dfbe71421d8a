/*
 * Opens message boxes of each style and checks their layout, their titles and the answer they give
 * when nobody chooses one. editor.run comes back with the box on the screen, and the answer
 * arrives only once the box is closed. The last test lets memory run out twice, for a command and
 * then for the box reporting it, so that the message has to go to the error output.
 */
#include "ui/message_box.h"

#include "mem/memory_manager.h"
#include "support/allocations.h"
#include "support/editor/editor.h"
#include "window/picture_window.h"

namespace kv {
namespace {

using test::Editor;

TEST(MessageBox, ShowsItsWholeTitleBesideAShorterText) {
    constexpr std::pair<const char*, const char*> kBoxes[] = {
        {"bildladen", "Bild konnte nicht geladen werden"},
        {"FEHLER_LASSOLADEN", "LASSO_KONNTE_NICHT_GELADEN_WERDEN"},
        {"maske speichern", "keine maske vorhanden"},
    };
    // Texts differ in length between the languages, so the layout is checked in both.
    for (const char* language : {"-ENGLISH", "-DEUTSCH"}) {
        Editor editor({.arguments = {language}});
        for (const auto& [title, text] : kBoxes) {
            editor.run([&] { showMessageBox(title, text); });
            EXPECT_TRUE(test::isTidy(editor.modal())) << language << " " << title;
            editor.answer(Editor::kOk);
        }
    }
}

TEST(MessageBox, WithoutATitleOfItsOwnIsTitledAsTheMainWindow) {
    Editor editor;
    editor.run([] { plainMessageBox("Program failed error 2"); });
    ASSERT_TRUE(editor.modal());
    EXPECT_EQ(editor.modal()->windowTitle().toStdString(), app().mainFrame.text());
}

TEST(MessageBox, ClosedByTheWindowManagerGivesTheAnswerThatChangesNothing) {
    // Boxes with nothing to decide answer Yes. Those that ask answer No, or Cancel where that is
    // offered.
    constexpr std::pair<BoxStyle, Answer> kBoxes[] = {
        {BoxStyle::Error, Answer::Yes},       {BoxStyle::Information, Answer::Yes},
        {BoxStyle::ErrorYesNo, Answer::No},   {BoxStyle::Question, Answer::No},
        {BoxStyle::Decision, Answer::Cancel},
    };
    for (const char* language : {"-ENGLISH", "-DEUTSCH"}) {
        Editor editor({.arguments = {language}});
        for (const auto& [style, expected] : kBoxes) {
            // Stays empty until runMessageBox returns, so a box that was never really ended can't
            // pass as answered.
            std::optional<Answer> answer;
            editor.run([&] { answer = runMessageBox("Title", "Text", style); });
            editor.closeModal();
            EXPECT_FALSE(editor.modal()) << language << " " << int(style);
            EXPECT_EQ(answer, expected) << language << " " << int(style);
        }
    }
}

TEST(MessageBox, ThatCannotBeMadeIsToldOnTheErrorOutputAndTheEditorGoesOn) {
    Editor editor;
    const Bitmap photo = test::randomBitmap(40, 30, 24);
    PictureWindow& window = editor.open(photo, PicKind::Color24);
    const int windows = app().windowList.count();
    // Counted with the picture already open, so a window or a block left behind by the failed
    // rotation shows as a difference.
    const int blocks = memoryManager().blockCount();

    // Memory runs out for the rotation, and then for the box that would say so.
    const std::function<void()> report = memoryManager().onOutOfMemory;
    // Wraps the usual report so that allocations fail just while it runs. The copy taken above is
    // what gets called here, and it is put back afterwards.
    memoryManager().onOutOfMemory = [&] {
        const test::FailingAllocations failing;
        report();
    };
    testing::internal::CaptureStderr();
    // Fails the next allocation, the one for the rotation. The call with 0 after the command ends
    // this, so later steps are not hit.
    memoryManager().failAllocation(1);
    editor.choose(Cmd::Rotate45);
    memoryManager().failAllocation(0);
    memoryManager().onOutOfMemory = report;
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(editor.modal());
    EXPECT_THAT(told, testing::HasSubstr(std::string(textOf(kOutOfMemoryTextKey))));
    // The rotation has to give up without touching the picture it started from.
    EXPECT_TRUE(test::samePixels(window.picture, photo));
    EXPECT_EQ(app().windowList.count(), windows);
    EXPECT_EQ(memoryManager().blockCount(), blocks);

    // Whatever was asked counts as answered with what changes nothing.
    constexpr std::pair<BoxStyle, Answer> kBoxes[] = {
        {BoxStyle::Error, Answer::Yes},
        {BoxStyle::ErrorYesNo, Answer::No},
        {BoxStyle::Question, Answer::No},
        {BoxStyle::Decision, Answer::Cancel},
    };
    for (const auto& [style, expected] : kBoxes) {
        std::optional<Answer> answer;
        editor.run([&] {
            // Lives only as long as the lambda, so memory is available again when the answer is
            // checked.
            const test::FailingAllocations failing;
            answer = runMessageBox("Title", "Text", style);
        });
        EXPECT_FALSE(editor.modal());
        EXPECT_EQ(answer, expected) << int(style);
    }

    // With memory back, the same message comes in a box again.
    memoryManager().failAllocation(1);
    editor.choose(Cmd::Rotate45);
    memoryManager().failAllocation(0);
    // The usual report is back in place, so the text read from the error output before now appears
    // in a box.
    EXPECT_EQ(editor.message(), textOf(kOutOfMemoryTextKey));
    editor.answer(Editor::kOk);
    EXPECT_TRUE(test::samePixels(window.picture, photo));
}

}  // namespace
}  // namespace kv
