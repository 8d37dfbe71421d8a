/*
 * Settles the language in up to three steps, with kNoLanguage as the mark of a step that gave no
 * answer, and hands the result to the texts, the configuration and the desktop.
 */
#include "app/language_choice.h"

#include "config/language.h"
#include "platform/controls.h"
#include "platform/desktop.h"

namespace kv {
namespace {

enum Control { kDialog = 1400, kEnglishButton = 1403, kGermanButton = 1406 };

/// No `Dialog`: there are no texts yet, and no main window to centre it on.
int askForLanguage() {
    const DialogWindow dialog = DialogWindow::load(kDialog, DialogWindow::Kind::Modal);
    dialog.setHandler([&](const Message& message) {
        // Any command but that of the German button counts as English.
        match(
            message,
            [&](const Command& command) { dialog.dismiss(command.id == kGermanButton ? kGerman : kEnglish); },
            [&](const KeyDown&) { dialog.dismiss(kNoLanguage); },
            [&](const Close&) { dialog.dismiss(kNoLanguage); });
    });
    // Half of the space left over goes before the dialog: 1000 across with a dialog of 400 gives
    // 300.
    dialog.moveTo(
        {(screenSize().width - dialog.size().width) / 2, (screenSize().height - dialog.size().height) / 2});
    dialog.item(kEnglishButton).setFocus();
    const int language = dialog.runModal();
    dialog.destroy();
    return language;
}

}  // namespace

void chooseLanguage() {
    int& language = settings().language;
    if (language == kNoLanguage) language = config().getInt(kLanguageKey, kNoLanguage);
    if (language == kNoLanguage) language = askForLanguage();
    settings().languageTexts = makeLanguageTexts(language);
    // After an unanswered question this stores kNoLanguage, so the next start without a language
    // option asks again.
    config().setInt(kLanguageKey, language);
    setDesktopLanguage(language == kGerman ? "de" : "en");
}

}  // namespace kv
