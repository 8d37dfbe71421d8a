/*
 * Fills a bitmap control with one colour; while it is editable, a click opens the colour dialog,
 * and the choice is stored before onEdited hears of it.
 */
#include "ui/controls/color_field.h"

#include <utility>

#include "picture/raster.h"
#include "ui/dialogs/color_dialog.h"

namespace kv {

ColorField::ColorField(const Window& placeholder, int id, Color color, int border)
    : BitmapControl(placeholder, id, border), color_(color) {}

void ColorField::setColor(Color color) {
    // exchange gives the old colour, so setting the same one again causes no painting.
    if (std::exchange(color_, color) != color) invalidate();
}

void ColorField::draw(const BitmapDesc& bitmap) {
    fillColor(color_, {}, bitmap, bitmap.bounds());
}

void ColorField::wmButton1Down(const ButtonDown&) {
    if (!editable_) return;
    const std::optional<Color> chosen = chooseColor(color_);
    if (!chosen) return;
    setColor(*chosen);
    if (onEdited) onEdited(*chosen);
}

}  // namespace kv
