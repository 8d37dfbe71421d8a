#pragma once

#include "window/tools/stroke.h"

namespace kv {

/// Continues an open lasso or begins a new one, and leaves it open.
void dragFreeLasso(Stroke& stroke);
// These two close their lasso, however the drag ends.
void dragRectangleLasso(Stroke& stroke);
void dragCircleLasso(Stroke& stroke);
/// Moves a valid lasso.
void dragWholeLasso(Stroke& stroke);

/// Takes the last point from an open lasso.
void undoLastLassoPoint(PictureWindow& window);

}  // namespace kv
