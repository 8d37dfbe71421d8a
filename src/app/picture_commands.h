#pragma once

#include "window/picture_window.h"

namespace kv {

/// Carries out a command of a picture window's menu.
void runPictureCommand(PictureWindow& window, int id);

}  // namespace kv
