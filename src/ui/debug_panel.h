#pragma once

#include "ui/persistent_panel.h"

namespace kv {

/// The diagnostic log, in a panel and optionally in a file. No menu opens the panel; it shows when its stored
/// state says so.
class DebugPanel : public PersistentPanel {
public:
    DebugPanel();

    /// Levels run from 1 to 5, and 5 also shows a message box. The text is never a format. Does nothing while
    /// there is no panel.
    static void log(int level, std::string_view text);

private:
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    void add(std::uint8_t level, std::string_view text);
    void startLogFile();
    void appendToLogFile(std::string_view text) const;

    int minLevel_;
    bool writeToFile_;
    bool firstStart_ = true;
};

}  // namespace kv
