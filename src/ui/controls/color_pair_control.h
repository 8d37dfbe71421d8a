#pragma once

#include <array>

#include "ui/controls/bitmap_control.h"

namespace kv {

/// Shows two colour variables as overlapping squares, the first in front. A click on a square edits its
/// variable in the colour dialog, and one beside both swaps them.
class ColorPairControl : public BitmapControl {
public:
    /// The variables outlive the control.
    ColorPairControl(const Window& placeholder, int id, Color& front, Color& back);

    /// Shows a change of the variables now. The control would notice it within a second.
    void followColors();

private:
    void draw(const BitmapDesc& bitmap) override;
    void wmButton1Down(const ButtonDown& press) override;
    void wmTimer() override { followColors(); }

    Rect frontSquare() const;
    Rect backSquare() const;

    Color& front_;
    Color& back_;
    std::array<Color, 2> shown_;
};

}  // namespace kv
