#pragma once

#include "window/picture_window.h"

namespace kv {

/// Gets every message of a picture window's frame and canvas.
void pictureWindowProc(PictureWindow& window, const Message& message);

}  // namespace kv
