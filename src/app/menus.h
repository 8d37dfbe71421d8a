#pragma once

namespace kv {

/// Makes the menu of the main window and that of the picture windows, with their shortcuts.
void createMenus();

}  // namespace kv
