#pragma once

namespace kv {

/// Carries out a command of the main window's menu.
void runFrameCommand(int id);

}  // namespace kv
