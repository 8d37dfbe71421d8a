#pragma once

#include <string>
#include <vector>

#include "config/settings.h"
#include "ui/ui_state.h"
#include "window/workspace.h"

namespace kv {

class ConvertDialog;

/// The program's state: each floor's share, and the dialogs that only commands open.
struct Application : ConfigState, UiState, Workspace {
    Application();
    ~Application();

    /// Those on the command line, until they are opened.
    std::vector<std::string> picturesToOpen;

    std::unique_ptr<ConvertDialog> convertDialog;
};

inline Application& app() {
    return static_cast<Application&>(settings());
}

/// The whole program, from reading its options to writing its configuration. The first argument is its own
/// path. A `Desktop` must exist.
void runEditor(const std::vector<std::string>& arguments);

}  // namespace kv
