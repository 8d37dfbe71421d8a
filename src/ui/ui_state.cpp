/*
 * Defines constructor and destructor where the types held by `unique_ptr` are complete, as their
 * deletion requires.
 */
#include "ui/ui_state.h"

#include "ui/bubble_help.h"
#include "ui/debug_panel.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/file_settings_dialog.h"
#include "ui/menu.h"
#include "ui/panel_page.h"

namespace kv {

UiState::UiState() = default;
UiState::~UiState() = default;

}  // namespace kv
