#pragma once

#include <functional>
#include <memory>

#include "mem/slice.h"
#include "mem/value_list.h"
#include "platform/frames.h"

namespace kv {

class BubbleHelp;
class ColorDialog;
class DebugPanel;
class Dialog;
class FileSettingsDialog;
class GlobalDialog;
class Menu;

/// This floor's share of the application.
struct UiState : Slice<UiState> {
    UiState();
    ~UiState();

    MainFrame mainFrame;
    /// Every live dialog object, oldest first.
    ValueList<Dialog*> dialogs;
    /// The window of the innermost running `ModalDialog`.
    Window modalDialog;

    std::unique_ptr<Menu> frameMenu;
    std::unique_ptr<Menu> pictureMenu;
    std::unique_ptr<DebugPanel> debugPanel;
    std::unique_ptr<BubbleHelp> bubbleHelp;
    std::unique_ptr<GlobalDialog> globalDialog;
    std::unique_ptr<ColorDialog> colorDialog;
    std::unique_ptr<FileSettingsDialog> fileSettingsDialog;

    /// Gives the keyboard back to the active picture, or to the main window.
    std::function<void()> returnFocus;
    /// Installs the two menus' shortcuts in every frame again, and rewrites the menu texts.
    std::function<void()> shortcutsChanged;
};

inline UiState& ui() {
    return UiState::current();
}

}  // namespace kv
