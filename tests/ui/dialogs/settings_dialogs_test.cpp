/*
 * Runs the settings dialogs from a table that pairs each control with the setting it changes. For
 * every form the tests check Cancel, OK, the default button where there is one, and that untouched
 * values come back unchanged. Settings are compared by the numbers Settings::store writes under
 * their keys, so the dialogs and the stored form are tested together. The remaining tests cover
 * what doesn't fit the table: fonts, mask colors, language, the way in from the file dialog, and
 * the logo when memory is short.
 */
#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>

#include "platform/qt/convert.h"
#include "support/editor/editor.h"
#include "ui/debug_panel.h"
#include "ui/display.h"

namespace kv {
namespace {

using test::Editor;

enum Control {
    kMaskColor = 1304,
    kOk = 1315,
    kDefault = 1316,
    kCancel = 1317,
    kMaskPaintInColor = 1330,
    kGermanButton = 1335,
    kBubbleFont = 1336,
    kPanelFont = 1338,
    kFileDialog = 1410,
    kCompression = 1412,
    kFileDefault = 1420,
    kFileOk = 1421,
    kFileCancel = 1422,
    kLogo = 1584,
    kNewWindowOk = 1608,
    kNewWindowCancel = 1609,
    kShortcutsOk = 5055,
    kEscCloses = 5068,
};

/// A control, what the user types into it or else a click, and the setting that results.
struct Edit {
    int id;
    // Null for a control that is clicked.
    const char* typed;
    const char* key;
    // The number expected when the edit starts from the default, after the control has applied its
    // limits.
    int stored;
};

struct Form {
    int command;
    int ok;
    int cancel;
    // 0 where the dialog has no button for defaults.
    int defaults;
    std::vector<Edit> edits;
};

// Several typed numbers lie outside the range on purpose and show the limit that takes effect: 5
// becomes 30, 300 becomes 254, 101 becomes 100 and -3 becomes 0. A clicked switch ends on the
// opposite of its default, so an edit that was not taken over can't go unnoticed.
const Form kForms[] = {
    {Cmd::Settings,
     kOk,
     kCancel,
     kDefault,
     {{1312, nullptr, "CONFIG_SHOWMASKPIC", 0},
      {1311, nullptr, "CONFIG_USEMASK", 0},
      {1318, "5", "CONFIG_MASKINTENS", 30},
      {1310, nullptr, "CONFIG_USETMPMASK", 0},
      {1324, nullptr, "CONFIG_ZOOMNEWPIC", 1},
      {1327, nullptr, "CONFIG_USEBUBBLEHELP", 0},
      {1322, "42", "CONFIG_MAXUNDOSTEP", 42},
      {1332, nullptr, "CONFIG_PICMODIFIEDWARNING", 0},
      {1333, nullptr, "CONFIG_MASKMODIFIEDWARNING", 1},
      {1334, nullptr, "CONFIG_LASSOMODIFIEDWARNING", 1},
      {1341, nullptr, "SAFETYSCROLL", 0},
      {1344, "300", "CONFIG_BW_THRESHOLD", 254}}},
    {Cmd::FileSettings,
     kFileOk,
     kFileCancel,
     kFileDefault,
     {{1309, "101", "CONFIG_JPEGFACTOR", 100},
      {1307, nullptr, "CONFIG_JPEGPROGRESSIVE", 1},
      {1314, nullptr, "CONFIG_WRITEOS2BMPS", 0},
      {1426, nullptr, "CONFIG_FILEEXPAND", 1},
      {1424, nullptr, "CONFIG_PNGADAM7", 1},
      {1412, "-3", "CONFIG_PNGCOMPRESSION", 0},
      {1416, nullptr, "CONFIG_PNGMASK2ALPHA", 0},
      {1425, nullptr, "CONFIG_PNGBACKGROUND", 1},
      {1414, nullptr, "CONFIG_PNGALPHA2MASK", 1}}},
    {Cmd::NewWindowSettings,
     kNewWindowOk,
     kNewWindowCancel,
     0,
     {{1607, nullptr, "CONFIG_NEWWINSIZING", 0},
      {1602, nullptr, "CONFIG_NEWWINROTATING", 0},
      {1603, nullptr, "CONFIG_NEWWINMIRROWING", 0},
      {1606, nullptr, "CONFIG_NEWWINBRIGHTNESSETTING", 0},
      {1604, nullptr, "CONFIG_NEWWINKONVERTING", 0}}},
};

// Goes through Settings::store, which lets one function read every setting by its key. An unknown
// key fails the test and gives 0.
int storedValue(const Settings& from, const char* key) {
    Dictionary stored;
    from.store(stored);
    int value = 0;
    EXPECT_TRUE(stored.queryInt(key, value)) << key;
    return value;
}

void apply(Editor& editor, const Edit& edit) {
    edit.typed ? editor.type(edit.id, edit.typed) : editor.click(edit.id);
}

// A Settings object made with {} supplies the defaults, so the table needn't repeat them and
// follows when they change.
void expectDefaults(const Form& form) {
    for (const Edit& edit : form.edits)
        EXPECT_EQ(storedValue(settings(), edit.key), storedValue({}, edit.key)) << edit.key;
}

// Opens the font dialog from the given button and accepts it, with another font or, for nullopt,
// with the one it starts on. The assertion leaves just this function, and the caller goes on.
void chooseFont(Editor& editor, int button, const std::optional<QFont>& font) {
    editor.click(button);
    auto* dialog = qobject_cast<QFontDialog*>(editor.modal());
    ASSERT_TRUE(dialog);
    if (font) dialog->setCurrentFont(*font);
    dialog->accept();
    editor.settle();
}

TEST(SettingsDialogs, StoreEachControlOnOkDropItOnCancelAndResetItByDefault) {
    Editor editor;
    for (const Form& form : kForms) {
        editor.choose(form.command);
        // All edits are made in one go before Cancel, so a single control that writes its setting
        // too early is found.
        for (const Edit& edit : form.edits) apply(editor, edit);
        editor.click(form.cancel);
        expectDefaults(form);

        for (const Edit& edit : form.edits) {
            // Opens the dialog anew for each edit, so every control is also loaded from settings
            // that earlier edits have changed. The changes add up, and the default button later
            // has all of them to undo.
            editor.choose(form.command);
            apply(editor, edit);
            // Return stands for OK here, even when the focus is in the field just typed into.
            editor.key(Qt::Key_Return);
            EXPECT_EQ(storedValue(settings(), edit.key), edit.stored) << edit.key;
        }

        if (form.defaults == 0) continue;
        editor.choose(form.command);
        editor.click(form.defaults);
        editor.click(form.ok);
        expectDefaults(form);
    }
}

TEST(SettingsDialogs, KeepWhatTheUserLeavesAlone) {
    // Numbers that are easily lost when a dialog writes back what its controls show. A compression
    // of -1, for one, would turn into 0 if it were read from the field, as -3 does in the table
    // above.
    const std::pair<const char*, int> kept[] = {{"CONFIG_SHOWMASKPIC", 3},
                                                {"CONFIG_MAXUNDOSTEP", 5000},
                                                {"CONFIG_PNGCOMPRESSION", -1},
                                                {"CONFIG_NEWWINLASSOFILLING", 0},
                                                {"GREEN_MASK", 77}};
    test::EditorOptions options;
    for (const auto& [key, value] : kept) options.config.emplace_back(key, std::to_string(value));
    Editor editor(options);
    // Opens each form and confirms it at once. Settings whose controls were not touched must come
    // through with their old number.
    for (const Form& form : kForms) {
        editor.choose(form.command);
        editor.click(form.ok);
    }
    for (const auto& [key, value] : kept) EXPECT_EQ(storedValue(settings(), key), value) << key;
}

/// The mask display is a set of bits, not a switch.
bool isSwitch(const Edit& edit) {
    return !edit.typed && std::string_view(edit.key) != "CONFIG_SHOWMASKPIC";
}

TEST(SettingsDialogs, ShowAnySwitchButZeroAsOnAndKeepItsNumber) {
    // Starts an editor with every switch set to the given number, confirms each dialog untouched
    // and checks that the numbers are still there. Returns how the switches looked, one digit each
    // in the order of the forms, so that two runs can be compared as strings.
    const auto run = [](const char* value) {
        test::EditorOptions options;
        for (const Form& form : kForms) {
            for (const Edit& edit : form.edits)
                if (isSwitch(edit)) options.config.emplace_back(edit.key, value);
        }
        // These two are not in the table. The first is checked by its number alone, while the
        // second is also looked at in the shortcuts dialog.
        options.config.emplace_back("CONFIG_NEWWINLASSOFILLING", value);
        options.config.emplace_back("CONFIG_CLOSEPANELBYESC", value);
        Editor editor(options);
        std::string shown;
        const auto look = [&](int id) { shown += Button(editor.control(id)).isChecked() ? '1' : '0'; };
        for (const Form& form : kForms) {
            editor.choose(form.command);
            for (const Edit& edit : form.edits)
                if (isSwitch(edit)) look(edit.id);
            editor.click(form.ok);
        }
        editor.choose(Cmd::Shortcuts);
        look(kEscCloses);
        editor.click(kShortcutsOk);
        // options.config still holds what the editor was started with, so it serves as the list of
        // expected numbers.
        for (const auto& [key, stored] : options.config)
            EXPECT_EQ(storedValue(settings(), key.c_str()), std::stoi(stored)) << key;
        return shown;
    };
    // The picture for 1 is the measure, not a row of ones, so a control that shows the reverse of
    // its setting is allowed. Only a difference between 1 and another nonzero number fails.
    const std::string asOne = run("1");
    for (const char* value : {"2", "-1", "7"}) EXPECT_EQ(run(value), asOne) << value;
}

TEST(SettingsDialog, DefaultResetsTheMaskColoursButNotTheLanguage) {
    Editor editor({.config = {{"GREEN_MASK", "77"}}});
    editor.choose(Cmd::Settings);
    // The stored 77 is the green part of the mask color, whose red part keeps its default of 255.
    EXPECT_EQ(test::colorAt(editor.shown(editor.control(kMaskColor)), 5, 5), Color::rgb(255, 77, 0));
    editor.click(kMaskPaintInColor);
    editor.click(kOk);
    EXPECT_FALSE(settings().maskPaintBlackWhite);

    editor.choose(Cmd::Settings);
    editor.click(kGermanButton);
    // Comes after the click on German, so a default button that also reset the language would undo
    // that choice before OK.
    editor.click(kDefault);
    editor.click(kOk);
    EXPECT_TRUE(settings().maskPaintBlackWhite);
    EXPECT_EQ(settings().defaultMaskColor, Color::rgb(255, 0, 0));
    editor.restart();
    // The language is checked after a restart, which shows that it was stored as well.
    EXPECT_EQ(settings().language, kGerman);
}

TEST(SettingsDialog, LimitsChosenFontsAndGivesThemToEveryPanelAtOnce) {
    Editor editor;
    editor.choose(Cmd::Settings);
    // Both fonts are chosen too large: 36 is cut to 30 for the bubble help, and 24 to 20 for the
    // panels.
    chooseFont(editor, kBubbleFont, QFontDatabase::font("DejaVu Serif", "Book", 36));
    chooseFont(editor, kPanelFont, QFontDatabase::font("DejaVu Sans Mono", "Bold", 24));
    editor.click(kPanelFont);
    // Rejecting the font dialog must leave the button on the font chosen before.
    static_cast<QDialog*>(editor.modal())->reject();
    editor.settle();
    EXPECT_EQ(editor.control(kPanelFont).text(), "DejaVu Sans Mono Bold 20");
    editor.click(kOk);

    // Looks at a button inside the panel, not at the panel itself, to see that the font has
    // reached the controls without a restart.
    const QFont shown = test::widgetOf(ui().debugPanel->window())->findChild<QPushButton*>()->font();
    EXPECT_EQ(shown.family(), "DejaVu Sans Mono");
    EXPECT_EQ(shown.pointSize(), 20);
    EXPECT_TRUE(shown.bold());

    // From here on the fonts come from the stored settings, so a face or size that was not written
    // properly shows up in the button texts.
    editor.restart();
    editor.choose(Cmd::Settings);
    // The font dialog starts on the font in force, so accepting it unchanged changes nothing.
    for (const int button : {kBubbleFont, kPanelFont}) chooseFont(editor, button, std::nullopt);
    EXPECT_EQ(editor.control(kBubbleFont).text(), "DejaVu Serif 30");
    EXPECT_EQ(editor.control(kPanelFont).text(), "DejaVu Sans Mono Bold 20");
    editor.click(kDefault);
    editor.click(kOk);
    // QFontInfo tells the font really in use, not the one asked for.
    EXPECT_FALSE(QFontInfo(test::widgetOf(ui().debugPanel->window())->font()).bold());
    EXPECT_EQ(bubbleFont().size, 9);
}

// Sends each installed style through the stored form and back. A face that leads to another style
// would change the user's font after a restart.
TEST(FontChoice, FindsEveryOfferedStyleAgainByItsStoredFace) {
    const Editor editor;
    for (const QString& family : QFontDatabase::families()) {
        for (const QString& style : QFontDatabase::styles(family)) {
            const QFont offered = QFontDatabase::font(family, style, 12);
            const Font stored = qt::fromQt(offered);
            const QFont found = qt::toQt(stored);
            // The family that comes back may be longer than the one offered, so only its beginning
            // is compared. The next line then makes sure that the style is the same.
            EXPECT_TRUE(found.family().startsWith(offered.family())) << stored.face;
            EXPECT_EQ(QFontInfo(found).styleName(), QFontInfo(offered).styleName()) << stored.face;
        }
    }
}

TEST(FileSettingsDialog, OpensFromTheFileDialog) {
    Editor editor;
    editor.choose(Cmd::Open);
    QWidget* fileDialog = editor.modal();
    // The button is found by its object name, which therefore has to stay "options".
    fileDialog->findChild<QPushButton*>("options")->click();
    editor.settle();
    ASSERT_EQ(editor.modalId(), kFileDialog);
    editor.type(kCompression, "7");
    editor.click(kFileOk);
    EXPECT_EQ(settings().pngCompression, 7);
    // The same dialog object is in front again, so the settings were opened on top of it and
    // didn't replace it.
    EXPECT_EQ(editor.modal(), fileDialog);
}

TEST(InfoDialog, ShowsTheLogoOrDoesWithoutItWhenMemoryIsShort) {
    Editor editor;
    editor.choose(Cmd::About);
    EXPECT_TRUE(test::samePixels(editor.shown(editor.control(kLogo)), loadLogo()));
    editor.key(Qt::Key_Return);

    // Makes the next allocation fail, which is the one for the logo. A message comes first, and
    // once it is answered the dialog appears without the picture and must still be laid out
    // properly.
    memoryManager().failAllocation(1);
    editor.choose(Cmd::About);
    editor.answer(Editor::kOk);
    EXPECT_TRUE(test::isTidy(editor.modal()));
}

TEST(SettingsDialogs, AreTidy) {
    for (const int command :
         {Cmd::Settings, Cmd::NewWindowSettings, Cmd::FileSettings, Cmd::Shortcuts, Cmd::About}) {
        // Names the command in a failure, as the checks below are the same for each dialog.
        SCOPED_TRACE(command);
        test::expectTidyEverywhere([&](Editor& editor) {
            editor.choose(command);
            return editor.modal();
        });
    }
}

}  // namespace
}  // namespace kv
