#pragma once

#include "window/picture_window.h"
#include "window/tools/brush_set.h"

// What the tools and commands do with a window's lasso. Each shows its result and brings the menus and panels
// up to date. When memory runs out, picture, mask and lasso stay as they were.

namespace kv {

/// Closes an open lasso. Finishing an outline also fills it into the mask, if the settings ask for that.
void closeLasso(PictureWindow& window);
/// Removes all points, as an undo action if the lasso was valid, and leaves it open or closed. False when
/// memory runs out.
bool clearLasso(PictureWindow& window);

// The others do nothing unless the lasso is valid.

/// Fills the lasso's area, outline included, with the foreground colour, as one undo action.
void fillLasso(PictureWindow& window, Layer layer);

/// Draws the current brush along the outline, in the foreground colour, as one undo action.
void paintAlongLasso(PictureWindow& window, Layer layer, BrushMode mode);

/// Cuts picture and mask to the lasso's bounding box; what lies outside the lasso becomes background. A box
/// that is too large for a picture is first cut to the picture.
void cropToLasso(PictureWindow& window);
void cropToLassoInNewWindow(const PictureWindow& window);

}  // namespace kv
