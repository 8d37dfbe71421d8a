/*
 * Switches the active picture and brings the menu, the panels and the keyboard focus into line
 * with it. `refreshPanels` reads `activePicture` from the workspace, so that has to be set before
 * the panels are refreshed.
 */
#include "window/workspace.h"

#include "config/language.h"
#include "ui/menu.h"
#include "ui/ui_state.h"
#include "window/panels/brush_dialog.h"
#include "window/panels/flood_fill_dialog.h"
#include "window/panels/font_panel.h"
#include "window/panels/lasso_dialog.h"
#include "window/panels/stamp_dialog.h"
#include "window/panels/status_panel.h"
#include "window/panels/tool_panel.h"
#include "window/tools/free_stamp.h"
#include "window/tools/lasso_edit.h"

namespace kv {

Workspace::Workspace() = default;
// The header only declares the classes behind the `unique_ptr` members, and destroying those needs
// the complete types.
Workspace::~Workspace() = default;

void activatePicture(PictureWindow* window) {
    Workspace& work = workspace();
    // Activating the same picture again leaves its lasso open.
    if (work.activePicture && work.activePicture != window) closeLasso(*work.activePicture);
    work.activePicture = window;
    if (!window) return refreshPanels();
    if (!work.arranging) work.windowList.moveToFront(*window);
    window->refresh();
}

void refreshPanels() {
    const PictureWindow* active = workspace().activePicture;
    ui().frameMenu->enableMenu(ui().mainFrame, active ? active->menuContext() : MenuContext());
    // A panel that does not exist is passed over, whereas the menu is set in any case.
    if (workspace().toolPanel) workspace().toolPanel->updateControls();
    if (workspace().lassoDialog) workspace().lassoDialog->updateButtons();
    if (workspace().stampDialog) workspace().stampDialog->updateFromLassoButton();
}

void returnFocusToPicture() {
    if (!ui().mainFrame.isActive()) ui().mainFrame.activate();
    if (const PictureWindow* active = workspace().activePicture) active->canvas().setFocus();
}

std::string nextNewWindowName() {
    return std::string(textOf("neu_")) + std::to_string(workspace().newWindowCounter++);
}

}  // namespace kv
