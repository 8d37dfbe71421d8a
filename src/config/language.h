#pragma once

#include <span>

#include "config/settings.h"
#include "config/text.h"

namespace kv {

/// The same in every language: the main window's title, and that of a message box without one of its own.
constexpr const char* kProductName = "Kestrovane";

/// A text in both languages; null where one of them lacks it.
struct LanguageRow {
    const char* key;
    const char* english;
    const char* german;
};
std::span<const LanguageRow> languageTable();

Dictionary makeLanguageTexts(int language);

/// The text of a key in the chosen language, as the language texts keep it; the key itself when there is
/// none. The language texts are made once, at the start, and stay until the end.
std::string_view textOf(std::string_view key);

/// The text of a key, taken as a printf format.
template <typename... Arguments>
std::string formatText(std::string_view key, Arguments... arguments) {
    if (const char* text = settings().languageTexts.getString(key)) return format(text, arguments...);
    return format(std::string(key).c_str(), arguments...);
}

}  // namespace kv
