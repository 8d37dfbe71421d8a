/*
 * Prepares pixels for the screen. `drawBitmap` hands a bitmap to the canvas as it is, or first
 * turns 24-bit pixels into an 8-bit dithered copy for a 256-colour screen; `loadLogo` fits the
 * logo to the dialog background.
 */
#include "ui/display.h"

#include "picture/dither.h"
#include "platform/desktop.h"

namespace kv {

PixelView viewOf(const BitmapDesc& bitmap, const Palette& palette) {
    return {bitmap.bits, bitmap.size(), bitmap.bytesPerRow, bitmap.bitsPerPixel, palette.entries.data()};
}

bool displayNeedsDithering() {
    return screenColors() == 256;
}

void drawBitmap(const Canvas& canvas, const BitmapDesc& bitmap, const Palette& palette, Point corner,
                Point phase) {
    if (bitmap.bitsPerPixel != 24 || !displayNeedsDithering())
        return canvas.drawPixels(viewOf(bitmap, palette), corner);
    const Bitmap dithered = Bitmap::create(bitmap.width, bitmap.height, 8, Init::Undefined);
    // Without memory for the copy nothing is drawn, and the caller is not told.
    if (!dithered) return;
    ditherRows(bitmap, dithered, phase);
    canvas.drawPixels(viewOf(dithered, Palette::cube()), corner);
}

Bitmap loadLogo() {
    constexpr Color kKeyColors[] = {Color::rgb(126, 126, 255), Color::gray(126), Color::gray(180)};
    ResourcePicture source = loadResourcePicture("logo");
    const auto [width, height] = source.size;
    Bitmap logo = Bitmap::copyOf({source.bits.data(), width, height, calcStride(width, 24), 24});

    const Color background = dialogBackground();
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
            std::uint8_t* pixel = logo.pixel(x, y);
            // Only exact matches are replaced: a pixel of 126, 126, 126 takes the background, one
            // of 127, 127, 127 stays. Bytes lie in the order blue, green, red.
            if (std::ranges::count(kKeyColors, Color{pixel[0], pixel[1], pixel[2]}) == 0) continue;
            pixel[0] = background.blue;
            pixel[1] = background.green;
            pixel[2] = background.red;
        }
    }
    return logo;
}

}  // namespace kv
