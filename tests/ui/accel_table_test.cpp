/*
 * Checks how a shortcut table is read from its stored text, edited and written back, and how a
 * single shortcut is named. The table tests compare whole texts, so the order of the entries and
 * the count in front matter as much as the entries do. The naming test keeps an editor running
 * because the language is chosen by its start argument.
 */
#include "ui/accel_table.h"

#include "support/editor/editor.h"

namespace kv {
namespace {

constexpr std::uint16_t kCtrlChar = Shortcut::kControl | Shortcut::kChar;

TEST(AccelTable, KeepsOnlyTheSoundEntriesOfAStoredText) {
    const AccelTable other = AccelTable::parse("0001 0000 >0011 0071 0082<", {});
    const std::pair<const char*, const char*> cases[] = {
        {"0002 0352 >0011 006c 006e<>0002 0020 0078<", "0002 0352 >0011 006c 006e<>0002 0020 0078<"},
        {"0002 0000 >0011 006c 006e<>0011 006c 0078<", "0001 0000 >0011 006c 006e<"},
        {"0002 0000 >0011 006c 0000<>0011 006c 006e<", "0000 0000 "},
        {"0002 0000 >0011 0071 2724<>0011 006c 006e<", "0001 0000 >0011 006c 006e<"},
        {"0003 0000 >0000 006c 006e<>0011 0000 006e<>0011 006c 0000<", "0000 0000 "},
        {"0003 0000 >0011 006c 006e<", "0000 0000 "},
        {"0001 0000 >0011 006c 006e<>0011 006e 0078<", "0001 0000 >0011 006c 006e<"},
        {"0001 0000 >", "0000 0000 "},
        {"", "0000 0000 "},
    };
    // Of two entries for 0011 006c the first one wins. A count of 3 before a single entry gives an
    // empty table, while a count of 1 before two entries just ends the reading after the first.
    for (const auto& [stored, kept] : cases)
        EXPECT_EQ(AccelTable::parse(stored, other).toText(), kept) << stored;
}

TEST(AccelTable, PutsANewShortcutInFrontOfItsCommandsOlderOnes) {
    AccelTable table = AccelTable::parse("0002 0000 >0011 0071 0082<>0011 006c 006e<", {});
    // 'k' is 0x6b and lands before 0x6c because both lead to command 0x6e. 'n' brings a command
    // without older entries, so it goes to the end.
    table.setCommandKey({kCtrlChar, 'k', Cmd::Open});
    table.setCommandKey({kCtrlChar, 'n', Cmd::NewPicture});
    table.removeKeys({kCtrlChar, 'q'});
    EXPECT_EQ(table.toText(), "0003 0000 >0011 006b 006e<>0011 006c 006e<>0011 006e 0078<");
}

TEST(AccelTable, NamesACombinationInTheChosenLanguage) {
    const test::Editor editor({.arguments = {"-DEUTSCH"}});
    const std::pair<Shortcut, const char*> cases[] = {
        {{kCtrlChar | Shortcut::kShift | Shortcut::kAlt, 'S'}, "Alt+Strg+Umschalt+S"},
        {{Shortcut::kChar, 'a'}, "A"},
        {{Shortcut::kVirtualKey, std::uint16_t(VirtualKey::F12)}, "F12"},
        {{Shortcut::kVirtualKey | Shortcut::kControl, std::uint16_t(VirtualKey::Left)}, "Strg"},
        {{kCtrlChar, 0xFFFF}, "Strg"},
    };
    for (const auto& [shortcut, text] : cases) EXPECT_EQ(accelText(shortcut), text);
}

}  // namespace
}  // namespace kv
