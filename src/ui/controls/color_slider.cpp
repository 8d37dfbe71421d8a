/*
 * Turns the plain slider into one for a single colour channel, with the thumb's track below and a
 * colour scale above. The channel picks a row of traits, which sets the range, the arrow step and
 * the label. `showChannel` changes channel and value together without notifying the client.
 * Drawing leaves the track to `Slider::draw` and then paints the scale column by column.
 */
#include "ui/controls/color_slider.h"

#include "config/language.h"
#include "picture/color_model.h"
#include "picture/raster.h"

namespace kv {
namespace {

struct ChannelTraits {
    int highest;
    int arrowStep;
    const char* nameKey;
    /// What the label shows for `highest`.
    int highestShown;
    const char* unit;
};

const ChannelTraits& traitsOf(ColorChannel channel) {
    // Indexed by the channel's number, so the rows must keep the order of `ColorChannel`. The same
    // holds for the values in `channelOf`.
    static constexpr ChannelTraits kTraits[] = {
        {255, 1, "KEY_MODE_R", 255, ""},           {255, 1, "KEY_MODE_G", 255, ""},
        {255, 1, "KEY_MODE_B", 255, ""},           {HsvInt::kFullCircle, 10, "KEY_MODE_H", 360, "°"},
        {HsvInt::kFull, 4, "KEY_MODE_S", 255, ""}, {HsvInt::kFull, 4, "KEY_MODE_V", 255, ""},
    };
    return kTraits[int(channel)];
}

int channelOf(Color color, ColorChannel channel) {
    const HsvInt hsv = rgbToHsvInt(color);
    const int values[] = {color.red, color.green, color.blue, hsv.hue, hsv.saturation, hsv.value};
    return values[int(channel)];
}

/// The black and the gray line between track and scale.
constexpr int kDividerHeight = 2;

}  // namespace

// While the base is being constructed, its own `valueText` runs, not the one here. `showChannel`
// then sets the real range and the label with the channel's name.
ColorSlider::ColorSlider(const DialogWindow& dialog, const SliderControls& controls)
    : Slider(dialog, controls, {}, 0) {
    showChannel(channel_, kBlack);
}

void ColorSlider::showChannel(ColorChannel channel, Color color) {
    channel_ = channel;
    // The range comes first, as `showValue` would otherwise cut the new value to the old channel's
    // limits.
    setRange({0, traitsOf(channel).highest});
    showValue(channelOf(color, channel));
}

void ColorSlider::setHue(int hue) {
    hue_ = hue;
    invalidate();
}

void ColorSlider::draw(const BitmapDesc& bitmap) {
    // What nothing paints over stays black: the lower divider row, the top row and the last
    // column.
    fillColor(kBlack, {}, bitmap, bitmap.bounds());
    Slider::draw(bitmap);
    const int scaleBottom = thumbHeight() + kDividerHeight;
    fillColor(kShadowGray, {}, bitmap, {0, scaleBottom - 1, bitmap.width, scaleBottom});

    // The scale follows `thumbPosition`: at 510 pixels for 0 to 255 a value takes 2 pixels, so
    // column 100 shows the colour of value 50, where the thumb for 50 stands.
    const double pixelsPerValue = double(bitmap.width) / traitsOf(channel_).highest;
    const int mark = thumbPosition();
    for (int x = 0; x < bitmap.width - 1; ++x) {
        const int distance = std::abs(x - mark);
        const Color color = distance == 0   ? kBlack
                            : distance == 1 ? kWhite
                                            : scaleColor(int(x / pixelsPerValue));
        fillColor(color, {}, bitmap, {x, scaleBottom, x + 1, bitmap.height - 1});
    }
}

int ColorSlider::thumbHeight() const {
    // Of 30 rows the track gets (30 - 2) / 2 = 14. Below 14 rows the lowest thumb height takes
    // over.
    return std::max((bitmapBounds().height() - kDividerHeight) / 2, kLowestThumb);
}

std::string ColorSlider::valueText() const {
    const ChannelTraits& traits = traitsOf(channel_);
    const char* name = settings().languageTexts.getString(traits.nameKey);
    // Multiplies before the integer division, which would otherwise lose the fraction. Half the
    // hue circle thus shows as about 180.
    return format("%s: %3d%s", name ? name : "", getValue() * traits.highestShown / traits.highest,
                  traits.unit);
}

int ColorSlider::arrowStep() const {
    return traitsOf(channel_).arrowStep;
}

Color ColorSlider::scaleColor(int value) const {
    switch (channel_) {
        case ColorChannel::Red: return Color::rgb(value, 0, 0);
        case ColorChannel::Green: return Color::rgb(0, value, 0);
        case ColorChannel::Blue: return Color::rgb(0, 0, value);
        case ColorChannel::Hue: return hsvToRgbInt({value, HsvInt::kFull, HsvInt::kFull});
        case ColorChannel::Saturation: return hsvToRgbInt({hue_, value, HsvInt::kFull});
        // Brightness runs without saturation, from black through the grays to white.
        default: return hsvToRgbInt({0, 0, value});
    }
}

}  // namespace kv
