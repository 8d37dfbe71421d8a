#pragma once

namespace kv {

/// Makes the main window, still hidden, with its menu and its logo.
void createMainWindow();
/// Shows it where it was at the last exit, with its panels.
void showMainWindow();
void destroyMainWindow();

}  // namespace kv
