#pragma once

#include "window/picture_window.h"

namespace kv {

/// Offers to save each modified layer, as the settings say, and destroys the window. The question comes again
/// until the layer is saved or the answer is No. False when a question was cancelled: the window stays, with
/// whatever it has not saved.
bool closePictureWindow(PictureWindow& window);

}  // namespace kv
