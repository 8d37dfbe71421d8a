/*
 * Connects the option controls to a FloodFill object, which holds the values while the page shows
 * and edits them. The constructor fills the controls from that object, and wmControl writes
 * changes of the spin buttons, the check box and the colour mode straight back. Channel buttons
 * arrive through wmCommand, which toggles the channel in the FloodFill and then has showChannels
 * refresh the whole row from it.
 */
#include "window/panels/flood_fill_dialog.h"

namespace kv {
namespace {

enum Control {
    kDialog = 3200,
    kTolerance = 3201,
    kRed = 3202,
    kModeGroup = 3203,
    kHsv = 3204,
    kRgb = 3205,
    kToleranceGroup = 3206,
    kIntensity = 3207,
    kIntensityGroup = 3208,
    kGreen = 3209,
    kBlue = 3210,
    kHue = 3211,
    kSaturation = 3212,
    kValue = 3213,
    kMaskGroup = 3214,
    kThreshold = 3215,
    kUseThreshold = 3216,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "FF_DIALOG"},
    {kToleranceGroup, "FF_GRP_TOLERANZ"},
    {kTolerance, "FF_SPIN_TOLERANZ"},
    {kIntensityGroup, "FF_GRP_INTENS"},
    {kIntensity, "FF_SPIN_INTENS"},
    {kModeGroup, "FF_GRP_MODE"},
    {kRgb, "FF_RADIO_RGB"},
    {kRed, "FF_PUSH_R"},
    {kGreen, "FF_PUSH_G"},
    {kBlue, "FF_PUSH_B"},
    {kHsv, "FF_RADIO_HSV"},
    {kHue, "FF_PUSH_H"},
    {kSaturation, "FF_PUSH_S"},
    {kValue, "FF_PUSH_V"},
    {kMaskGroup, "FF_GRP_MASK"},
    {kUseThreshold, "FF_SWITCH_THRESHOLD"},
    {kThreshold, "FF_SPIN_THRESHOLD"},
};

// Ties a button to the channel it toggles and to the one colour mode in which it can be pressed.
struct ChannelButton {
    int id;
    ChannelBit channel;
    ColorMode mode;
};
constexpr ChannelButton kChannelButtons[] = {
    {kRed, kRedChannel, ColorMode::Rgb},
    {kGreen, kGreenChannel, ColorMode::Rgb},
    {kBlue, kBlueChannel, ColorMode::Rgb},
    {kHue, kHueChannel, ColorMode::Hsv},
    {kSaturation, kSaturationChannel, ColorMode::Hsv},
    {kValue, kValueChannel, ColorMode::Hsv},
};

}  // namespace

FloodFillDialog::FloodFillDialog(FloodFill& floodFill) : PanelPage(kControls), floodFill_(floodFill) {
    initSpinButton(kTolerance, FloodFill::kPercentRange, floodFill.getTolerance());
    initSpinButton(kIntensity, FloodFill::kPercentRange, floodFill.getIntensity());
    initSpinButton(kThreshold, FloodFill::kThresholdRange, floodFill.getMaskThreshold());
    checkRadioButton(floodFill.getColorMode() == ColorMode::Hsv ? kHsv : kRgb);
    setCheckBox(kUseThreshold, floodFill.getUseMaskThreshold());
    showChannels();
}

// Reads both states back from the fill, so it has to run after a change of channel or mode. In Rgb
// mode the Hsv buttons still get their check marks but are disabled, and the other way round.
void FloodFillDialog::showChannels() const {
    for (const auto& [id, channel, mode] : kChannelButtons) {
        setCheckBox(id, floodFill_.comparesChannel(channel));
        enableItems({id}, mode == floodFill_.getColorMode());
    }
}

// An id that is not in the table toggles nothing and only refreshes the buttons.
bool FloodFillDialog::wmCommand(int id) {
    for (const ChannelButton& button : kChannelButtons) {
        if (button.id == id) floodFill_.toggleChannel(button.channel);
    }
    showChannels();
    return true;
}

bool FloodFillDialog::wmControl(const ControlEvent& event) {
    switch (event.id) {
        case kTolerance: floodFill_.setTolerance(getSpinValue(kTolerance)); break;
        case kIntensity: floodFill_.setIntensity(getSpinValue(kIntensity)); break;
        case kThreshold: floodFill_.setMaskThreshold(getSpinValue(kThreshold)); break;
        case kUseThreshold: floodFill_.setUseMaskThreshold(getCheckBox(kUseThreshold)); break;
        // An id without a case of its own lands here, the two radio buttons included. Reading one
        // of the pair is enough: Hsv if it is checked, otherwise Rgb. The channel buttons must
        // follow, as the mode decides which three are enabled.
        default: floodFill_.setColorMode(getCheckBox(kHsv) ? ColorMode::Hsv : ColorMode::Rgb); showChannels();
    }
    return event.what == Notification::Clicked;
}

}  // namespace kv
