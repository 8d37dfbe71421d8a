/*
 * Swaps a search colour for a replacement colour in a layer, either directly through
 * applyColorReplace or from a dialog with a live preview. In the dialog the controls hold the
 * current choice: readControls collects them afresh for each preview section and again for the
 * final run. While the user points with Ctrl held, the search field shows a borrowed colour and
 * savedSearchColor_ keeps the real one, so a filled savedSearchColor_ means that a pick is under
 * way. initValues has to create both colour fields before readControls or updateTexts runs,
 * because these dereference them without a test.
 */
#include "ops/color_replacement.h"

#include "config/language.h"
#include "picture/raster.h"
#include "ui/debug_panel.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1230,
    kOk = 1231,
    kCancel = 1232,
    kZoomIn = 1233,
    kSearchPlaceholder = 1234,
    kTolerance = 1235,
    kKeepIntensity = 1236,
    kZoomOut = 1237,
    kZoomReset = 1238,
    kRespectMask = 1239,
    kRespectGroup = 1240,
    kSearchValues = 1241,
    kModifyGroup = 1242,
    kOnPicture = 1243,
    kReplacementValues = 1244,
    kOnMask = 1245,
    kIntensityGroup = 1246,
    kToleranceGroup = 1249,
    kReplacementLabel = 1251,
    kReplacementPlaceholder = 1252,
    kPreviewPlaceholder = 1259,
    kNewWindow = 1266,
    kSearchLabel = 1267,
    kSearchField = 1268,
    kReplacementField = 1269,
    kPreviewGroup = 1281,
    kPreview = 1284,
};
constexpr const char* kOnPictureKey = "COLORREPLACE_RADIO_BILD";
constexpr const char* kOnMaskKey = "COLORREPLACE_RADIO_MASKE";
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "COLORREPLACE_DIALOG"},
    {kSearchLabel, "COLORREPLACE_TXT_SF"},
    {kSearchField, "COLORREPLACE_VIEW_S"},
    {kSearchValues, "COLORREPLACE_TXT_RGBS"},
    {kReplacementLabel, "COLORREPLACE_TXT_EF"},
    {kReplacementField, "COLORREPLACE_VIEW_E"},
    {kReplacementValues, "COLORREPLACE_TXT_RGBE"},
    {kToleranceGroup, "COLORREPLACE_TXT_ST"},
    {kTolerance, "COLORREPLACE_SPIN_TOLERANZ"},
    {kIntensityGroup, "COLORREPLACE_TXT_BRIGHT"},
    {kKeepIntensity, "COLORREPLACE_SWITCH_I"},
    {kModifyGroup, "COLORREPLACE_TXT_BEARBEITEN"},
    {kOnPicture, kOnPictureKey},
    {kOnMask, kOnMaskKey},
    {kRespectGroup, "COLORREPLACE_TXT_BEACHTEN"},
    {kRespectMask, "COLORREPLACE_SWITCH_MASK"},
    {kPreviewGroup, "COLORREPLACE_GROUP_PREVIEW"},
    {kPreview, "COLORREPLACE_PREVIEW"},
    {kZoomIn, "COLORREPLACE_ZOOMIN"},
    {kZoomReset, "COLORREPLACE_ZOOMRESET"},
    {kZoomOut, "COLORREPLACE_ZOOMOUT"},
    {kNewWindow, "COLORREPLACE_NEWWIN"},
    {kOk, "COLORREPLACE_OK"},
    {kCancel, "COLORREPLACE_CANCEL"},
};

constexpr const char* kSearchKey = "COLORREPLACE_SUCHFARBE";
constexpr const char* kReplacementKey = "COLORREPLACE_ERSETZFARBE";
constexpr const char* kToleranceKey = "COLORREPLACE_TOLERANZ";
constexpr const char* kKeepIntensityKey = "COLORREPLACEDIALOG_KEEPI";
constexpr const char* kNewWindowKey = "COLORREPLACEDIALOG_NEWWIN";

constexpr Color kDefaultSearch = Color::rgb(255, 0, 255);
constexpr Color kDefaultReplacement = Color::rgb(0, 255, 0);
constexpr Range kTolerances{0, 255};
constexpr int kLogLevel = 2;

// Unlike all other colours, these two are stored as one number, 0x00BBGGRR.

int storedForm(Color color) {
    // Red lands in the lowest byte: for red 255, green 128, blue 0 this gives 128 << 8 | 255 =
    // 33023.
    return color.blue << 16 | color.green << 8 | color.red;
}

Color storedColor(const char* key, Color fallback) {
    const int number = config().getInt(key, storedForm(fallback));
    // The shifts are not masked. 33023 passed as red still carries green in its second byte, so
    // the way back relies on Color::rgb keeping just the low byte of each argument.
    return Color::rgb(number, number >> 8, number >> 16);
}

void storeColor(const char* key, Color color) {
    config().setInt(key, storedForm(color));
}

std::string valuesText(Color color) {
    // Padding each number to three places keeps the text at one length in characters, whatever the
    // colour.
    return std::string(textOf("RGB")) + format(":%3d %3d %3d", color.red, color.green, color.blue);
}

}  // namespace

bool applyColorReplace(PictureWindow& window, Destination destination, LayerChoice choice,
                       const ColorReplacement& change) {
    // The mask is handed on here, so the final run can respect it; the preview in processSection
    // calls colorReplaceBitmap without one.
    const auto replace = [&](const BitmapDesc& layer, const BitmapDesc& mask) {
        colorReplaceBitmap(layer, change, mask);
    };
    return retouchLayer(window, destination, choice, {.change = replace, .newWindowGetsMask = true});
}

ColorReplaceDialog::ColorReplaceDialog()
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

void ColorReplaceDialog::initValues() {
    // Clamping guards the spin button against a stored number outside its range: 300 becomes 255
    // and -5 becomes 0.
    initSpinButton(kTolerance, kTolerances, kTolerances.clamp(config().getInt(kToleranceKey, 0)));
    setCheckBox(kKeepIntensity, config().getInt(kKeepIntensityKey, 1) != 0);
    // Both fields must exist before updateTexts below, which reads the two of them.
    searchField_ = makeField(kSearchPlaceholder, kSearchField, storedColor(kSearchKey, kDefaultSearch));
    replacementField_ = makeField(kReplacementPlaceholder, kReplacementField,
                                  storedColor(kReplacementKey, kDefaultReplacement));
    // The dialog must not change its size while the pointer tries colours.
    for (const int id : {kSearchValues, kReplacementValues}) {
        // White has three digits in every channel, so the text is measured with as many digits as
        // it can have. That size becomes the minimum before updateTexts puts in the real values.
        setItemText(id, valuesText(kWhite));
        window().item(id).setMinimumSize(window().item(id).size());
    }
    updateTexts();

    // Letting go of Ctrl is noticed with the next pointer move, not at once: a move without the
    // key ends the pick and brings the old search colour back.
    preview().onMouseMove = [this](const MouseMove& move) {
        move.keys.ctrl ? tryColorAt(move.point) : endColorPick();
    };
    preview().onMouseLeave = [this] { endColorPick(); };
    preview().onCtrlButton1Down = [this](Point point) { takeColorAt(point); };
}

void ColorReplaceDialog::processSection(const BitmapDesc& section) const {
    ColorReplacement change = readControls();
    // The rule follows the depth of the chosen layer in the target window, not the depth of the
    // section that is passed in.
    change.grayRule = target().layer(layerChoice().layer).bitsPerPixel == 8;
    colorReplaceBitmap(section, change);
}

void ColorReplaceDialog::enableControlsFor(Layer layer) const {
    // Keeping the intensity is offered for 24-bit layers alone; for other depths the switch is
    // disabled but keeps its state, which readControls still reads.
    enableItems({kKeepIntensity}, target().layer(layer).bitsPerPixel == 24);
}

bool ColorReplaceDialog::wmControl(const ControlEvent& event) {
    if (event.id == kOnPicture) DebugPanel::log(kLogLevel, kOnPictureKey);
    if (event.id == kOnMask) DebugPanel::log(kLogLevel, kOnMaskKey);
    // Logging is an extra: the base class gets the event in every case and decides the result.
    return RetouchDialog::wmControl(event);
}

void ColorReplaceDialog::apply(Destination destination) {
    // Reads the controls once, so the values that are stored and the values that are applied are
    // the same. They are stored before the operation runs, whatever its outcome.
    const ColorReplacement change = readControls();
    storeColor(kSearchKey, change.search);
    storeColor(kReplacementKey, change.replacement);
    config().setInt(kToleranceKey, change.tolerance);
    config().setInt(kKeepIntensityKey, change.keepIntensity);
    applyColorReplace(target(), destination, layerChoice(), change);
}

// Drops the colour fields before the base class ends the dialog. Clearing the saved colour too
// means that a later opening does not start in the middle of a pick.
void ColorReplaceDialog::exitDialog() {
    searchField_.reset();
    replacementField_.reset();
    savedSearchColor_.reset();
    RetouchDialog::exitDialog();
}

std::unique_ptr<ColorField> ColorReplaceDialog::makeField(int placeholderId, int id, Color color) const {
    auto field = std::make_unique<ColorField>(window().item(placeholderId), id, color);
    // The colour passed in is ignored, since updateTexts reads both fields itself. For that reason
    // the callback must not fire until initValues has made the second field as well.
    field->onEdited = [this](Color) {
        updateTexts();
        preview().invalidate();
    };
    return field;
}

ColorReplacement ColorReplaceDialog::readControls() const {
    return {.search = searchField_->getColor(),
            .replacement = replacementField_->getColor(),
            .tolerance = getSpinValue(kTolerance),
            .keepIntensity = getCheckBox(kKeepIntensity)};
}

void ColorReplaceDialog::updateTexts() const {
    setItemText(kSearchValues, valuesText(searchField_->getColor()));
    setItemText(kReplacementValues, valuesText(replacementField_->getColor()));
}

// Changes the field and the texts but asks for no new preview. Trying colours under a moving
// pointer therefore stays cheap, and the callers that settle the colour invalidate the preview
// themselves.
void ColorReplaceDialog::showSearchColor(Color color) const {
    searchField_->setColor(color);
    updateTexts();
}

void ColorReplaceDialog::tryColorAt(Point point) {
    const std::optional<Color> color =
        readPixel(target().layer(layerChoice().layer), preview().toPictureCoords(point));
    // A point without a pixel, such as one beside the picture, counts as leaving it: the old
    // search colour returns.
    if (!color) return endColorPick();
    // Saved with the first colour tried and then left alone. When the pointer passes from one
    // pixel to the next, the field already shows a borrowed colour, which must not replace the
    // user's own.
    if (!savedSearchColor_) savedSearchColor_ = searchField_->getColor();
    showSearchColor(*color);
}

void ColorReplaceDialog::takeColorAt(Point point) {
    // This also covers a click with no move before it. If the point has no pixel, tryColorAt
    // restores the old colour, and the reset below then finds nothing to drop.
    tryColorAt(point);
    // Forgetting the old colour is what makes the choice stick: the next move without Ctrl finds
    // no saved colour and changes nothing.
    savedSearchColor_.reset();
    preview().invalidate();
}

void ColorReplaceDialog::endColorPick() {
    // Runs for every pointer move without Ctrl, so it returns early when no pick is under way and
    // spares the preview a redraw.
    if (!savedSearchColor_) return;
    showSearchColor(*savedSearchColor_);
    savedSearchColor_.reset();
    preview().invalidate();
}

}  // namespace kv
