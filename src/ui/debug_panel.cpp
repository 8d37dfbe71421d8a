/*
 * Collects diagnostic lines in a text area and, if switched on, in a file. The static `log` hands
 * a text to the panel registered in the UI state, and `add` filters it by level. Level and file
 * switch are read from the configuration at construction and written back on each change.
 */
#include "ui/debug_panel.h"

#include <ctime>
#include <utility>

#include "platform/files.h"
#include "ui/message_box.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

enum Control { kDialog = 450, kLog = 451, kClear = 452, kAllocations = 454, kLevel = 456, kWrite = 458 };
/// The template's texts stay as they are.
constexpr ControlKeyEntry kControls[] = {{kDialog, ""}};

constexpr const char* kMinLevelKey = "DEBUGPANEL_MINLEVEL";
constexpr const char* kWriteToFileKey = "DEBUGPANEL_WRITETOFILE";
constexpr const char* kLogFile = "DEBUB.LOG";

constexpr Range kLevels{1, 5};
constexpr int kLongestLine = 1024;
constexpr int kLongestLog = 500000;

std::string dateLine() {
    const std::time_t now = std::time(nullptr);
    char line[81] = {};
    std::strftime(line, sizeof line, "Today is %A %B %d, %Y %H:%M:%S\n", std::localtime(&now));
    return line;
}

}  // namespace

DebugPanel::DebugPanel()
    : PersistentPanel(kControls, "DEBUGTOOL_DICTIONARY"),
      minLevel_(kLevels.clamp(config().getInt(kMinLevelKey, 1))),
      writeToFile_(config().getInt(kWriteToFileKey, 0) != 0) {
    initSpinButton(kLevel, kLevels, minLevel_);
    setCheckBox(kWrite, writeToFile_);
    // Nothing in the program tracks single allocations.
    setItemText(kAllocations, format("mallocs:%ld", 0L));
    startLogFile();
}

void DebugPanel::log(int level, std::string_view text) {
    if (ui().debugPanel) ui().debugPanel->add(std::uint8_t(level), text);
}

void DebugPanel::add(std::uint8_t level, std::string_view text) {
    if (level >= minLevel_) {
        const std::string line = cutText(text, kLongestLine) + '\n';
        // The space after the line break goes only to the file, where it starts the following
        // line.
        appendToLogFile(line + ' ');
        window().textArea(kLog).append(line, kLongestLog);
    }
    // `minLevel_` is at most 5, so whatever shows a box has been logged first. The box gets the
    // uncut text.
    if (level >= kLevels.high) plainMessageBox(text);
}

bool DebugPanel::wmCommand(int id) {
    // Empties only the panel; the file keeps its lines.
    if (id == kClear) setItemText(kLog, "");
    return true;
}

bool DebugPanel::wmControl(const ControlEvent& event) {
    if (event.id == kLevel && event.what == Notification::SpinEnded) {
        minLevel_ = getSpinValue(kLevel);
        config().setInt(kMinLevelKey, minLevel_);
    } else if (event.id == kWrite) {
        writeToFile_ = getCheckBox(kWrite);
        config().setInt(kWriteToFileKey, writeToFile_);
        // Needs the new `writeToFile_`, and does nothing if that is off.
        startLogFile();
    }
    return false;
}

void DebugPanel::startLogFile() {
    if (!writeToFile_) return;
    // The first start empties the file, and later ones append another heading. If the file cannot
    // be opened, the heading is dropped, and `firstStart_` is off all the same.
    if (std::exchange(firstStart_, false) && !Stream(std::fopen(kLogFile, "wb"))) return;
    appendToLogFile(format("DEBUG LOGFILE OF: %s\n", settings().programPath.c_str()) + dateLine());
}

void DebugPanel::appendToLogFile(std::string_view text) const {
    if (!writeToFile_) return;
    // Opens the file anew for each text; if that fails, the text is lost silently.
    if (const Stream file{std::fopen(kLogFile, "ab")}) std::fwrite(text.data(), 1, text.size(), file.get());
}

}  // namespace kv
