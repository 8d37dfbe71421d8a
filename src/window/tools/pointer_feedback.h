#pragma once

#include "window/picture_window.h"

// What shows under the pointer between strokes: the tool's pointer and outline, the rubber band of an open
// lasso, and the status line. Points are in window pixels, and may lie outside the window.

namespace kv {

void toolMouseMove(PictureWindow& window, const MouseMove& move);
void toolMouseLeave(PictureWindow& window);

/// Only the pointer and the outline.
void showToolAt(PictureWindow& window, Point point, InputState keys);
/// The same wherever the pointer rests, after a key went down or up.
void renewToolFeedback(InputState keys);
/// Removes outline and rubber band; no key brings them back.
void endToolFeedback(PictureWindow& window);

}  // namespace kv
