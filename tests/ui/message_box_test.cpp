#include "ui/message_box.h"

#include "support/editor/editor.h"

namespace kv {
namespace {

using test::Editor;

TEST(MessageBox, ShowsItsWholeTitleBesideAShorterText) {
    constexpr std::pair<const char*, const char*> kBoxes[] = {
        {"bildladen", "Bild konnte nicht geladen werden"},
        {"FEHLER_LASSOLADEN", "LASSO_KONNTE_NICHT_GELADEN_WERDEN"},
        {"maske speichern", "keine maske vorhanden"},
    };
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
    constexpr std::pair<BoxStyle, Answer> kBoxes[] = {
        {BoxStyle::Error, Answer::Yes},       {BoxStyle::Information, Answer::Yes},
        {BoxStyle::ErrorYesNo, Answer::No},   {BoxStyle::Question, Answer::No},
        {BoxStyle::Decision, Answer::Cancel},
    };
    for (const char* language : {"-ENGLISH", "-DEUTSCH"}) {
        Editor editor({.arguments = {language}});
        for (const auto& [style, expected] : kBoxes) {
            std::optional<Answer> answer;
            editor.run([&] { answer = runMessageBox("Title", "Text", style); });
            editor.closeModal();
            EXPECT_FALSE(editor.modal()) << language << " " << int(style);
            EXPECT_EQ(answer, expected) << language << " " << int(style);
        }
    }
}

}  // namespace
}  // namespace kv
