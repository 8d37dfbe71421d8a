/*
 * Passes a command id through five handlers in turn, one for each group of menu commands; the
 * handler with a matching case acts and the others do nothing. The work itself lies elsewhere: the
 * handlers open dialogs, change the shared settings, or call on the tool panel and the window
 * list. None of them reports whether it acted, so an id without a case is dropped silently.
 */
#include "app/frame_commands.h"

#include "app/application.h"
#include "io/picture_files.h"
#include "io/scan_dialog.h"
#include "ops/multi_pic_dialog.h"
#include "ops/new_picture.h"
#include "picture/raster.h"
#include "ui/commands.h"
#include "ui/dialogs/acc_dialog.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/file_settings_dialog.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/new_window_settings_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/panel_page.h"
#include "window/panels/tool_panel.h"

namespace kv {
namespace {

// Each of these ignores the commands of the other menus.

void runFileCommand(int id) {
    switch (id) {
        case Cmd::Open: return loadPicture();
        case Cmd::NewPicture: return app().emptyWindowDialog->show();
        case Cmd::Scan: return void(app().scanDialog->open());
        // The menu table lists this command under the tools, but runToolChoice knows only the
        // entries of kTools, so it has its case here.
        case Cmd::MultiPicture: return app().multiPicDialog->open();
        // Leaving by the menu takes the same way as closing the window, so the window's place is
        // stored there in both cases.
        case Cmd::Quit: return app().mainFrame.post(Close{});
        default: return;
    }
}

void runColorCommand(int id) {
    switch (id) {
        case Cmd::ForegroundColor: editColor(settings().foreground); break;
        case Cmd::BackgroundColor: editColor(settings().background); break;
        case Cmd::SwapColors: std::swap(settings().foreground, settings().background); break;
        case Cmd::ModifyHue: return app().toolPanel->toggleKeepHsv(kKeepHue);
        case Cmd::ModifySaturation: return app().toolPanel->toggleKeepHsv(kKeepSaturation);
        case Cmd::ModifyBrightness: return app().toolPanel->toggleKeepHsv(kKeepValue);
        default: return;
    }
    // Reached only by the three cases that deal with the colours themselves. The toggles and the
    // default have returned, so commands of other menus do not refresh the panels.
    refreshPanels();
}

void runToolChoice(int id) {
    for (const ToolEntry& entry : kTools) {
        if (id != entry.command) continue;
        app().toolPanel->selectTool(entry.tool);
        app().globalDialog->window().activate();
    }
}

void runWindowCommand(int id) {
    // The window entries are numbered without gaps, so the distance from FirstWindow is the index
    // in the list: FirstWindow + 2 selects the window at index 2. An index without a window
    // selects nothing.
    if (id >= Cmd::FirstWindow && id <= Cmd::LastWindow) {
        if (const PictureWindow* window = app().windowList.getAt(id - Cmd::FirstWindow))
            window->frame().select();
    }
    switch (id) {
        case Cmd::Cascade: return cascadeWindows(CascadeStep::Stepped);
        case Cmd::AllSamePosition: return cascadeWindows(CascadeStep::SamePosition);
        case Cmd::ArrangeMinimized: return arrangeMinimizedWindows();
        case Cmd::MinimizeAll: return minimizeAllWindows();
        default: return;
    }
}

void runSettingsCommand(int id) {
    switch (id) {
        case Cmd::Settings: return app().settingsDialog->show();
        case Cmd::NewWindowSettings: return app().newWindowSettingsDialog->show();
        case Cmd::FileSettings: return app().fileSettingsDialog->open();
        case Cmd::Shortcuts: return app().accDialog->show();
        case Cmd::About: return app().infoDialog->show();
        default: return;
    }
}

}  // namespace

void runFrameCommand(int id) {
    runFileCommand(id);
    runColorCommand(id);
    runToolChoice(id);
    runWindowCommand(id);
    runSettingsCommand(id);
}

}  // namespace kv
