#pragma once

#include <string_view>

#include "config/language.h"
#include "platform/desktop.h"

namespace kv {

/// Title and text are language keys.
Answer showMessageBox(std::string_view titleKey, std::string_view textKey, BoxStyle style = BoxStyle::Error);

/// As `showMessageBox`, with the text taken as a printf format.
template <typename... Arguments>
Answer showMessageBoxFormat(BoxStyle style, std::string_view titleKey, std::string_view formatKey,
                            Arguments... arguments) {
    return runMessageBox(textOf(titleKey), formatText(formatKey, arguments...), style);
}

/// An error box, titled with the product's name, that shows the text as it is.
void plainMessageBox(std::string_view text);

constexpr const char* kOutOfMemoryTextKey = "ZU_WENIG_SPEICHER_AKTUELLE_BEARBEITUNG_MUSS_ABGEBROCHEN_WERDEN";
/// The memory manager calls this for every request that fails.
void showOutOfMemory();

}  // namespace kv
