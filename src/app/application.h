#pragma once

#include <string>
#include <vector>

#include "config/settings.h"
#include "ui/ui_state.h"
#include "window/workspace.h"

namespace kv {

class AccDialog;
class BorderDialog;
class BrightnessContrastDialog;
class ColorReplaceDialog;
class ConvertDialog;
class EmptyWindowDialog;
class InfoDialog;
class MirrorDialog;
class MultiPicDialog;
class NewWindowSettingsDialog;
class PrintDialog;
class RotateDialog;
class ScanDialog;
class SettingsDialog;
class SizeDialog;

/// The program's state: each floor's share, and the dialogs that only commands open.
struct Application : ConfigState, UiState, Workspace {
    Application();
    ~Application();

    /// Those on the command line, until they are opened.
    std::vector<std::string> picturesToOpen;

    std::unique_ptr<EmptyWindowDialog> emptyWindowDialog;
    std::unique_ptr<ConvertDialog> convertDialog;
    std::unique_ptr<RotateDialog> rotateDialog;
    std::unique_ptr<MirrorDialog> mirrorDialog;
    std::unique_ptr<InfoDialog> infoDialog;
    std::unique_ptr<BorderDialog> borderDialog;
    std::unique_ptr<SizeDialog> sizeDialog;
    std::unique_ptr<BrightnessContrastDialog> brightnessContrastDialog;
    std::unique_ptr<ColorReplaceDialog> colorReplaceDialog;
    std::unique_ptr<ScanDialog> scanDialog;
    std::unique_ptr<PrintDialog> printDialog;
    std::unique_ptr<SettingsDialog> settingsDialog;
    std::unique_ptr<NewWindowSettingsDialog> newWindowSettingsDialog;
    std::unique_ptr<MultiPicDialog> multiPicDialog;
    std::unique_ptr<AccDialog> accDialog;
};

inline Application& app() {
    return static_cast<Application&>(settings());
}

/// The whole program, from reading its options to writing its configuration. The first argument is its own
/// path. A `Desktop` must exist.
void runEditor(const std::vector<std::string>& arguments);

}  // namespace kv
