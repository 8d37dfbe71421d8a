#pragma once

#include "picture/palette.h"
#include "platform/canvas.h"

namespace kv {

/// The view refers to both arguments. The palette matters for 1 and 8 bits per pixel.
PixelView viewOf(const BitmapDesc& bitmap, const Palette& palette);

/// On a screen of 256 colours, 24-bit pixels are shown dithered to the colour cube.
bool displayNeedsDithering();

/// Draws a whole bitmap at 1:1, dithered where the screen needs it. `phase` is the bitmap's place in the
/// larger image it is a piece of, so that pieces drawn apart share one dither pattern.
void drawBitmap(const Canvas& canvas, const BitmapDesc& bitmap, const Palette& palette, Point corner,
                Point phase = {});

/// The built-in logo in 24 bits, on the colour of the dialog background.
Bitmap loadLogo();

}  // namespace kv
