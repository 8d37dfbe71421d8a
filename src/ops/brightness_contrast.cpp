/*
 * Changes the brightness and contrast of a picture or its mask, with a preview in the dialog.
 * Preview and final operation both end in `brightnessContrastBitmap`: the preview passes a section
 * alone, the operation a whole layer together with a mask through `retouchLayer`. The amounts
 * applied go into the configuration, from which the next dialog takes its starting values.
 */
#include "ops/brightness_contrast.h"

#include "config/settings.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1550,
    kBrightnessLabel = 1551,
    kBrightness = 1552,
    kRespectMask = 1553,
    kContrast = 1554,
    kContrastLabel = 1555,
    kModifyGroup = 1556,
    kOnPicture = 1557,
    kOnMask = 1558,
    kRespectGroup = 1559,
    kPreviewGroup = 1560,
    kPreviewPlaceholder = 1561,
    kPreview = 1562,
    kZoomIn = 1563,
    kZoomReset = 1564,
    kZoomOut = 1565,
    kNewWindow = 1566,
    kCancel = 1567,
    kOk = 1568,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "KH_DIALOG"},
    {kBrightnessLabel, "KH_TXT_HELLIGKEIT"},
    {kBrightness, "KH_SPIN_HELLIGKEIT"},
    {kContrastLabel, "KH_TXT_KONTRAST"},
    {kContrast, "KH_SPIN_KONTRAST"},
    {kModifyGroup, "KH_GRP_BEARBEITEN"},
    {kOnPicture, "KH_RADIO_BILD"},
    {kOnMask, "KH_RADIO_MASKE"},
    {kRespectGroup, "KH_GRP_BEACHTEN"},
    {kRespectMask, "KH_SWITCH_MASK"},
    {kPreviewGroup, "KH_GRP_VORSCHAU"},
    {kPreview, "KH_PREVIEW"},
    {kZoomIn, "KH_ZOOMIN"},
    {kZoomReset, "KH_ZOOMRESET"},
    {kZoomOut, "KH_ZOOMOUT"},
    {kNewWindow, "KH_NEWWIN"},
    {kOk, "KH_OK"},
    {kCancel, "KH_CANCEL"},
};

constexpr const char* kBrightnessKey = "CONFIG_KH_HELLIGKEIT";
constexpr const char* kContrastKey = "CONFIG_KH_KONTRAST";
constexpr const char* kNewWindowKey = "CONFIG_KH_NEWWIN";

// Limits the spin buttons as well as the stored amounts, so both have to change together.
constexpr Range kAmounts{-100, 100};

}  // namespace

bool applyBrightnessContrast(PictureWindow& window, Destination destination, LayerChoice choice,
                             BrightnessContrast change) {
    // Which layer is changed and which mask comes with it is settled by `retouchLayer` from
    // `choice`; this step just works on the bitmaps it is given.
    const auto adjust = [&](const BitmapDesc& layer, const BitmapDesc& mask) {
        brightnessContrastBitmap(layer, change, mask);
    };
    return retouchLayer(window, destination, choice, {.change = adjust});
}

BrightnessContrast lastBrightnessContrast() {
    // Clamped because the configuration may hold any number: a stored 150 comes back as 100.
    // Without an entry the amount is 0.
    return {.brightness = kAmounts.clamp(config().getInt(kBrightnessKey, 0)),
            .contrast = kAmounts.clamp(config().getInt(kContrastKey, 0))};
}

BrightnessContrastDialog::BrightnessContrastDialog()
    : RetouchDialog(kControls,
                    {.ok = kOk, .cancel = kCancel, .newWindow = kNewWindow, .newWindowKey = kNewWindowKey},
                    {.onPicture = kOnPicture,
                     .onMask = kOnMask,
                     .respectMask = kRespectMask,
                     .previewPlaceholder = kPreviewPlaceholder,
                     .preview = kPreview,
                     .zoomIn = kZoomIn,
                     .zoomReset = kZoomReset,
                     .zoomOut = kZoomOut}) {}

void BrightnessContrastDialog::initValues() {
    const BrightnessContrast last = lastBrightnessContrast();
    initSpinButton(kBrightness, kAmounts, last.brightness);
    initSpinButton(kContrast, kAmounts, last.contrast);
}

// Reads the spin buttons on each call, so the section shows the amounts as they stand now, before
// anything is stored.
void BrightnessContrastDialog::processSection(const BitmapDesc& section) const {
    brightnessContrastBitmap(section, readControls());
}

void BrightnessContrastDialog::enableControlsFor(Layer layer) const {
    // The switch has a meaning only while the picture is being changed and the window has a mask
    // to respect; with the mask itself as the layer it is disabled.
    enableItems({kRespectMask}, layer == Layer::Picture && target().mask);
}

void BrightnessContrastDialog::apply(Destination destination) {
    // Read once, so that the amounts stored are the ones applied. They are stored before the
    // operation runs and therefore stay even if it does not succeed.
    const BrightnessContrast change = readControls();
    config().setInt(kBrightnessKey, change.brightness);
    config().setInt(kContrastKey, change.contrast);
    applyBrightnessContrast(target(), destination, layerChoice(), change);
}

// Serves both `processSection` and `apply`, which keeps the preview and the result on the same
// amounts.
BrightnessContrast BrightnessContrastDialog::readControls() const {
    return {.brightness = getSpinValue(kBrightness), .contrast = getSpinValue(kContrast)};
}

}  // namespace kv
