#pragma once

namespace kv {

class PictureWindow;

/// The Actions menu. Other commands are ignored.
void runActionCommand(PictureWindow& window, int id);

}  // namespace kv
