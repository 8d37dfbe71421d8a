#include "ui/message_box.h"

#include <utility>

namespace kv {

Answer showMessageBox(std::string_view titleKey, std::string_view textKey, BoxStyle style) {
    return runMessageBox(textOf(titleKey), textOf(textKey), style);
}

void plainMessageBox(std::string_view text) {
    runMessageBox(kProductName, text, BoxStyle::Error);
}

void showOutOfMemory() {
    // Windows repaint behind the box, and may run out of memory too.
    static bool showing = false;
    if (std::exchange(showing, true)) return;
    showMessageBox("FEHLER_KEIN_SPEICHER", kOutOfMemoryTextKey);
    showing = false;
}

}  // namespace kv
