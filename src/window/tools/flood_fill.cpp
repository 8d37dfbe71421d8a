/*
 * Fills the region around a seed pixel in two steps. First fill lets floodRegion write the region
 * into the window's tempMask, then paintAt uses that bitmap as the shape of one large dab.
 * Whatever tempMask held before is lost, including the coverage of a stroke. The settings are read
 * in the constructor and written back in the destructor.
 */
#include "window/tools/flood_fill.h"

#include "config/settings.h"
#include "window/picture_window.h"
#include "window/tools/dab.h"

namespace kv {
namespace {

constexpr const char* kColorModeKey = "CONFIG_FFCOLORMODE";
constexpr const char* kToleranceKey = "CONFIG_FFTOLERANZ";
constexpr const char* kIntensityKey = "CONFIG_FFINTENS";
constexpr const char* kMaskThresholdKey = "CONFIG_FFMASKTHRESHOLD";
/// The `ChannelBit`s, and one more for the mask threshold.
constexpr const char* kSwitchesKey = "CONFIG_FF_RGBHSV";
constexpr int kMaskThresholdSwitch = 64;

}  // namespace

FloodFill::FloodFill() {
    // Any stored value other than Rgb leaves the default mode. The numbers below go through the
    // setters, which clamp them to their ranges.
    if (config().getInt(kColorModeKey, int(colorMode_)) == int(ColorMode::Rgb)) colorMode_ = ColorMode::Rgb;
    setTolerance(config().getInt(kToleranceKey, tolerance_));
    setIntensity(config().getInt(kIntensityKey, intensity_));
    setMaskThreshold(config().getInt(kMaskThresholdKey, maskThreshold_));
    // -1, every switch on, as they start.
    const int switches = config().getInt(kSwitchesKey, -1);
    // Drops the threshold switch and any unknown bits, so that the destructor can combine the
    // channels with the switch again.
    channels_ = switches & (kRgbChannels | kHsvChannels);
    useMaskThreshold_ = (switches & kMaskThresholdSwitch) != 0;
}

FloodFill::~FloodFill() {
    config().setInt(kSwitchesKey, channels_ | (useMaskThreshold_ ? kMaskThresholdSwitch : 0));
    config().setInt(kColorModeKey, int(colorMode_));
    config().setInt(kToleranceKey, tolerance_);
    config().setInt(kIntensityKey, intensity_);
    config().setInt(kMaskThresholdKey, maskThreshold_);
}

void FloodFill::toggleChannel(ChannelBit channel) {
    const int group = channel & kRgbChannels ? kRgbChannels : kHsvChannels;
    // The masked value equals the channel just when it is the only one on in its group, and then
    // the toggle is ignored. With red and green on, red can go off, but green then stays.
    if ((channels_ & group) != channel) channels_ ^= channel;
}

Rect FloodFill::fill(PictureWindow& window, Point seed) const {
    const bool onMask = window.editTarget == Layer::Mask;
    if (!window.picture.bounds().contains(seed)) return {};
    // The mask must exist before window.layer can supply it, and tempMask must start empty for the
    // new region.
    if ((onMask && !window.createMask()) || !window.clearTempMask()) return {};
    const FloodLimits limits{.tolerance = tolerance_,
                             .mode = colorMode_,
                             .channels = channels_,
                             .mask = window.mask,
                             .maskThreshold = useMaskThreshold_ && !onMask ? maskThreshold_ : 0};
    return floodRegion(window.layer(window.editTarget), seed, limits, window.tempMask);
}

void FloodFill::paintAt(PictureWindow& window, Point seed, Color color) const {
    const Rect region = fill(window, seed);
    if (region.empty()) return;
    // Begun only once a region is found, so a seed outside the picture leaves no undo action
    // behind.
    window.beginAction();
    // A fill can cover the whole picture, so unlike a dab it is never made without its undo.
    if (!window.saveRegionTiles(window.editTarget, region)) return;
    // tempMask has the picture's coordinates, hence the origin (0, 0). partOfStroke stays false,
    // so the same bitmap is not used as coverage too.
    paintThroughShape(window, {.shape = window.tempMask, .part = region, .ink = color, .opacity = intensity_},
                      {});
}

}  // namespace kv
