#pragma once

#include "ui/controls/slider.h"

namespace kv {

/// The last three are in the units of `HsvInt`.
enum class ColorChannel { Red, Green, Blue, Hue, Saturation, Brightness };

/// A slider for one channel of a colour, under a scale of the colours that the channel runs through.
class ColorSlider : public Slider {
public:
    ColorSlider(const DialogWindow& dialog, const SliderControls& controls);

    /// From now on the slider stands for this channel, and shows its value in the colour.
    void showChannel(ColorChannel channel, Color color);
    /// The hue of the saturation scale.
    void setHue(int hue);

private:
    void draw(const BitmapDesc& bitmap) override;
    int thumbHeight() const override;
    std::string valueText() const override;
    int arrowStep() const override;

    Color scaleColor(int value) const;

    ColorChannel channel_ = ColorChannel::Red;
    int hue_ = 0;
};

}  // namespace kv
