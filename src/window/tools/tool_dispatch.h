#pragma once

#include "window/picture_window.h"

// A press in an editable picture, carried out by the current tool. Both return when the stroke is over.

namespace kv {

void toolMouseButton1DOWN(PictureWindow& window, const ButtonDown& press);
/// Paints in the background colour or closes the lasso; the other tools ignore it.
void toolMouseButton2DOWN(PictureWindow& window, const ButtonDown& press);

}  // namespace kv
