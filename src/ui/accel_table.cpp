/*
 * Turns a table of keyboard shortcuts into its stored text and back, looks entries up by command
 * or by keys, and spells a combination out for the user. The entries lie in one vector whose order
 * matters: a lookup takes the first match, so an entry in front of its command's others wins. The
 * form that toText writes is the one that parse reads.
 */
#include "ui/accel_table.h"

#include <cctype>
#include <cstdio>

#include "config/language.h"

namespace kv {
namespace {

/// The name is also its own language key.
std::string_view virtualKeyName(VirtualKey key) {
    constexpr std::string_view kFunctionKeys[] = {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                  "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                  "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
    // F1 to F24 must have consecutive numbers in VirtualKey, since the distance from F1 is the
    // index: F5 gives 4.
    if (key >= VirtualKey::F1 && key <= VirtualKey::F24) return kFunctionKeys[int(key) - int(VirtualKey::F1)];
    switch (key) {
        case VirtualKey::Backspace: return "Backspace";
        case VirtualKey::Tab: return "Tab";
        case VirtualKey::Newline: return "Newline";
        case VirtualKey::Pause: return "Pause";
        case VirtualKey::Esc: return "Esc";
        case VirtualKey::Space: return "Space";
        // textOf looks up this exact spelling, so changing a letter's case here asks for another
        // language key.
        case VirtualKey::PageUp: return "Pageup";
        case VirtualKey::PageDown: return "Pagedown";
        case VirtualKey::End: return "End";
        case VirtualKey::Home: return "Home";
        case VirtualKey::Print: return "Print";
        case VirtualKey::Insert: return "Insert";
        case VirtualKey::Delete: return "Delete";
        case VirtualKey::Enter: return "Enter";
        default: return "";
    }
}

std::string keyName(const Shortcut& shortcut) {
    // A character shows as its capital, 's' as "S", but only from '!' to '~'. A blank or a control
    // character gets no name here.
    if (shortcut.flags & Shortcut::kChar)
        return shortcut.key > ' ' && shortcut.key <= '~' ? format("%c", std::toupper(shortcut.key)) : "";
    return std::string(
        shortcut.flags & Shortcut::kVirtualKey ? textOf(virtualKeyName(VirtualKey(shortcut.key))) : "");
}

template <typename Predicate>
std::optional<Shortcut> firstOf(const std::vector<Shortcut>& entries, Predicate matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

AccelTable AccelTable::parse(const std::string& text, const AccelTable& other) {
    AccelTable table;
    unsigned count = 0;
    std::sscanf(text.c_str(), "%4x %4x", &count, &table.codePage_);
    // Every entry as it was read, also those that are dropped.
    std::vector<Shortcut> read;
    std::size_t position = 0;
    // In text from toText the first '>' lies at index 10, behind the two numbers, and the next at
    // 26. The step of one after each hit keeps the search from finding the same '>' again.
    for (unsigned i = 0; i < count; ++i, ++position) {
        position = text.find('>', position);
        if (position == std::string::npos) return {};
        constexpr std::size_t kEntryLength = 16;
        Shortcut entry;
        std::sscanf(text.substr(position, kEntryLength).c_str(), ">%4hx %4hx %4hx<", &entry.flags, &entry.key,
                    &entry.command);
        const bool complete = entry.flags != 0 && entry.key != 0 && entry.command != 0;
        const bool repeated =
            std::ranges::any_of(read, [&](const Shortcut& earlier) { return earlier.hasSameKeys(entry); });
        // Recorded after the comparison, or the entry would count as its own repetition.
        read.push_back(entry);
        if (complete && !repeated && !other.findKeys(entry)) table.entries_.push_back(entry);
    }
    return table;
}

std::string AccelTable::toText() const {
    // Numbers are padded to four hex digits, so the command 10020 is stored as 2724 and an entry
    // fills the 16 characters that parse cuts out.
    std::string text = format("%04x %04x ", unsigned(entries_.size()), codePage_);
    for (const Shortcut& entry : entries_)
        text += format(">%04x %04x %04x<", entry.flags, entry.key, entry.command);
    return text;
}

std::optional<Shortcut> AccelTable::findCommand(int command) const {
    return firstOf(entries_, [&](const Shortcut& entry) { return entry.command == command; });
}

std::optional<Shortcut> AccelTable::findKeys(const Shortcut& keys) const {
    return firstOf(entries_, [&](const Shortcut& entry) { return entry.hasSameKeys(keys); });
}

void AccelTable::setCommandKey(const Shortcut& shortcut) {
    // Without an older entry find gives the end, and the shortcut is appended. Other commands with
    // the same keys are left alone; removeKeys takes those out.
    entries_.insert(std::ranges::find(entries_, shortcut.command, &Shortcut::command), shortcut);
}

void AccelTable::removeKeys(const Shortcut& keys) {
    std::erase_if(entries_, [&](const Shortcut& entry) { return entry.hasSameKeys(keys); });
}

std::string accelText(const Shortcut& shortcut) {
    std::string text;
    const auto add = [&](std::string_view name) {
        // An empty name gets no plus sign, so Ctrl with a nameless key does not end in one.
        if (!text.empty() && !name.empty()) text += '+';
        text += name;
    };
    if (shortcut.flags & Shortcut::kAlt) add(textOf("Alt"));
    if (shortcut.flags & Shortcut::kControl) add(textOf("Ctrl"));
    if (shortcut.flags & Shortcut::kShift) add(textOf("Shift"));
    add(keyName(shortcut));
    return text;
}

}  // namespace kv
