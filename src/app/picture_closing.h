#pragma once

#include "window/picture_window.h"

namespace kv {

/// Offers to save each modified layer, as the settings say, and destroys the window. The question comes again
/// until the layer is saved or the answer is No.
void closePictureWindow(PictureWindow& window);

}  // namespace kv
