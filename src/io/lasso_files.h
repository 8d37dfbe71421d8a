#pragma once

#include "window/picture_window.h"

namespace kv {

/// Asks for a lasso file and makes its path the window's lasso.
void loadLasso(PictureWindow& window);
/// Asks for a name and writes the window's lasso. False when the user cancelled, or has been told of a
/// failure; an old file is then intact.
bool saveLasso(PictureWindow& window);

}  // namespace kv
