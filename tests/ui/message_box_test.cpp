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

}  // namespace
}  // namespace kv
