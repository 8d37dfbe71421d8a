/*
 * Builds the table of texts from the included rows and looks up texts in the chosen language.
 */
#include "config/language.h"

namespace kv {
namespace {

constexpr LanguageRow kRows[] = {
#include "language/help.inc"
#include "language/texts.inc"
};

}  // namespace

std::span<const LanguageRow> languageTable() {
    return kRows;
}

Dictionary makeLanguageTexts(int language) {
    Dictionary texts;
    for (const LanguageRow& row : kRows) {
        // A repeated key takes its last text; rows without one are left out.
        if (const char* text = language == kGerman ? row.german : row.english) texts.setString(row.key, text);
    }
    return texts;
}

std::string_view textOf(std::string_view key) {
    return settings().languageTexts.getStringDefault(key, key);
}

}  // namespace kv
