#pragma once

#include "ui/controls/bitmap_control.h"

namespace kv {

/// A control filled with one colour. While it is editable, as at first, a click opens the colour dialog.
class ColorField : public BitmapControl {
public:
    ColorField(const Window& placeholder, int id, Color color, int border = 1);

    Color getColor() const { return color_; }
    void setColor(Color color);
    void setEditable(bool editable) { editable_ = editable; }

    /// Called when the user leaves the colour dialog with OK.
    std::function<void(Color)> onEdited;

private:
    void draw(const BitmapDesc& bitmap) override;
    void wmButton1Down(const ButtonDown& press) override;

    Color color_;
    bool editable_ = true;
};

}  // namespace kv
