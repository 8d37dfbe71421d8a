/*
 * Scales a picture with its mask and lasso, and works out the sizes for the dialog and the direct
 * commands. In the dialog, pixels and percentages are two views of one length. The side changed
 * last leads: its event goes through `syncFields`, which computes the other side if proportions
 * are kept, and `showSide` writes both fields. On OK the pixel fields decide, and the values
 * stored then are what the direct commands read later.
 */
#include "ops/scaling.h"

#include <cmath>
#include <limits>

#include "picture/resample.h"
#include "ui/message_box.h"

namespace kv {

// The pointer to member lets one loop read and write either side of a `Size`, so width and height
// share all their code.
struct SizeDialog::Side {
    int Size::*length;
    int pixelSpin;
    int percentSpin;
    const char* pixelKey;
    const char* percentKey;
    /// For the direct command, while the dialog has never been used.
    int defaultPixels;
};

namespace {

enum Control {
    kDialog = 1500,
    kOk = 1501,
    kCancel = 1502,
    kOldSizeLabel = 1503,
    kOldSize = 1504,
    kNewWindow = 1505,
    kNewSizeGroup = 1507,
    kPixelGroup = 1508,
    kPercentGroup = 1509,
    kProportional = 1511,
    kPercentWidth = 1512,
    kPercentHeight = 1513,
    kPixelWidth = 1516,
    kPixelHeight = 1517,
    kPreset25 = 1520,
    kPreset50 = 1521,
    kPreset150 = 1522,
    kPreset200 = 1523,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "SIZE_DIALOG"},
    {kOldSizeLabel, "SD_TXT_PICSIZE"},
    {kOldSize, "SD_TXT_OLDSIZE"},
    {kNewSizeGroup, "SD_GROUP"},
    {kPixelGroup, "SD_GRP_PIXEL"},
    {kPixelWidth, "SD_SPIN_XPIXEL"},
    {kPixelHeight, "SD_SPIN_YPIXEL"},
    {kPercentGroup, "SD_GRP_PROZENT"},
    {kPercentWidth, "SD_SPIN_XPROZENT"},
    {kPercentHeight, "SD_SPIN_YPROZENT"},
    {kPreset25, "SD_25PROZENT"},
    {kPreset50, "SD_50PROZENT"},
    {kPreset150, "SD_150PROZENT"},
    {kPreset200, "SD_200PROZENT"},
    {kProportional, "SD_PROPORTIONAL"},
    {kNewWindow, "SD_NEWWIN"},
    {kOk, "SD_OK"},
    {kCancel, "SD_CANCEL"},
};

using Side = SizeDialog::Side;
constexpr Side kWidth{.length = &Size::width,
                      .pixelSpin = kPixelWidth,
                      .percentSpin = kPercentWidth,
                      .pixelKey = "CONFIG_SD_STARTVALUE_X",
                      .percentKey = "CONFIG_SD_ZOOMVALUE_X",
                      .defaultPixels = 640};
constexpr Side kHeight{.length = &Size::height,
                       .pixelSpin = kPixelHeight,
                       .percentSpin = kPercentHeight,
                       .pixelKey = "CONFIG_SD_STARTVALUE_Y",
                       .percentKey = "CONFIG_SD_ZOOMVALUE_Y",
                       .defaultPixels = 480};
constexpr const Side* kSides[] = {&kWidth, &kHeight};

constexpr const char* kProportionalKey = "CONFIG_SD_PROPORTIONAL";
constexpr const char* kNewWindowKey = "CONFIG_SD_NEWWIN";

constexpr Range kLengths{1, kMaxPictureSide};
// Starts both pixel fields when nothing is stored; the direct command falls back on
// `defaultPixels` instead.
constexpr int kFirstDialogPixels = 100;
constexpr int kDefaultPercent = 50;
/// Doubling goes beyond `kMaxPictureSide`, but stops where sums of coordinates would no longer fit an int.
constexpr int kLongestSide = std::numeric_limits<int>::max() / 4;

// Takes a double so that a length too large for an int is limited before the conversion, which
// would otherwise be undefined. A fraction within the range is cut off.
int limitedLength(double pixels) {
    return int(std::clamp<double>(pixels, kLengths.low, kLengths.high));
}

/// The percentage is scaled first, so 29 % of 50 is 14.
double percentOf(int length, int percent) {
    // Adding 0.5 before cutting rounds to the nearest pixel: 50 % of 5 is 2.5 and gives 3.
    return std::trunc(length * (percent * 0.01) + 0.5);
}

}  // namespace

bool scalePicture(PictureWindow& window, Destination destination, Size size) {
    const auto scaled = [&](Layer layer) {
        const Bitmap& source = window.layer(layer);
        // The mean of two palette indices would be an unrelated colour.
        const bool averages = layer == Layer::Picture && window.kind != PicKind::Color8;
        Bitmap result = Bitmap::create(size.width, size.height, source.bitsPerPixel, Init::Undefined);
        // When the resampler reports failure, the empty bitmap makes `replaceLayers` stop and the
        // whole operation fail.
        return (averages ? resampleBitmap : resampleNearest)(source, result) ? result : Bitmap();
    };
    const auto scale = [&](PictureContent& content) {
        // The computed sizes can arrive here unusable: halving a side of 1 gives 0, and doubling
        // can exceed the limit.
        if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
            showOutOfMemory();
            return false;
        }
        if (window.lasso.isValid()) {
            content.lasso.scale(double(size.width) / window.picture.width,
                                double(size.height) / window.picture.height);
        }
        return replaceLayers(content, scaled);
    };
    return runOperation(window, destination, {.work = scale, .keepsFileType = true, .numbersFirst = true});
}

Size halvedSize(Size size) {
    // An odd side loses its half pixel: 5 by 3 becomes 2 by 1.
    return {size.width / 2, size.height / 2};
}

Size doubledSize(Size size) {
    // Limiting before doubling keeps the product within an int. A side cut this way still comes
    // out above `kLongestSide`, so `scalePicture` refuses it.
    return {2 * std::min(size.width, kLongestSide), 2 * std::min(size.height, kLongestSide)};
}

Size sizeByLastPercent(Size size) {
    for (const Side* side : kSides) {
        int& length = size.*side->length;
        // The result is kept between 1 and `kMaxPictureSide`, so a small percentage of a tiny side
        // still leaves one pixel.
        length = limitedLength(percentOf(length, config().getInt(side->percentKey, kDefaultPercent)));
    }
    return size;
}

Size lastPixelSize() {
    const auto stored = [](const Side& side) {
        return kLengths.clamp(config().getInt(side.pixelKey, side.defaultPixels));
    };
    return {stored(kWidth), stored(kHeight)};
}

SizeDialog::SizeDialog()
    : OperationDialog(kControls,
                      {.ok = kOk, .cancel = kCancel, .newWindow = kNewWindow, .newWindowKey = kNewWindowKey}),
      leader_(&kWidth) {}

void SizeDialog::initControls() {
    setItemText(kOldSize,
                formatText("breite:%ld  hoehe:%ld", long{oldLength(kWidth)}, long{oldLength(kHeight)}));
    for (const Side* side : kSides) {
        const int pixels = kLengths.clamp(config().getInt(side->pixelKey, kFirstDialogPixels));
        initSpinButton(side->pixelSpin, kLengths, pixels);
        // The percentage is derived from the stored pixels, not read from its own key: 100 pixels
        // for a side of 400 show as 25 %. As `percentRange` divides in the same way, the value
        // always lies within the range.
        initSpinButton(side->percentSpin, percentRange(*side), pixels * 100 / oldLength(*side));
    }
    setCheckBox(kProportional, config().getInt(kProportionalKey, 1) != 0);
    // With proportions kept, this replaces the height just filled in by the one that belongs to
    // the width.
    followLeader();
}

void SizeDialog::onButton(int id) {
    switch (id) {
        case kPreset25: return showPreset(25);
        case kPreset50: return showPreset(50);
        case kPreset150: return showPreset(150);
        case kPreset200: return showPreset(200);
        default: return;
    }
}

bool SizeDialog::wmControl(const ControlEvent& event) {
    if (event.id == kProportional) followLeader();
    // Fields are matched only once a spin button has finished; a spin button that is not one of
    // the width's two counts as the height's.
    if (event.what != Notification::SpinEnded) return false;

    leader_ = event.id == kPixelWidth || event.id == kPercentWidth ? &kWidth : &kHeight;
    const int value = getSpinValue(event.id);
    if (event.id == leader_->pixelSpin) {
        syncFields(value, roundedPercent(*leader_, value));
    } else {
        syncFields(int(percentOf(oldLength(*leader_), value)), value);
    }
    return false;
}

void SizeDialog::apply(Destination destination) {
    Size size;
    for (const Side* side : kSides) {
        const int pixels = getSpinValue(side->pixelSpin);
        config().setInt(side->pixelKey, pixels);
        // The percentage is a rounded one, so repeating it need not give the same length: 333 of
        // 1000 pixels is stored as 33 %, which later yields 330.
        config().setInt(side->percentKey, roundedPercent(*side, pixels));
        size.*side->length = pixels;
    }
    config().setInt(kProportionalKey, getCheckBox(kProportional));
    scalePicture(target(), destination, size);
}

int SizeDialog::oldLength(const Side& side) const {
    return target().picture.size().*side.length;
}

Range SizeDialog::percentRange(const Side& side) const {
    // Whole-number division can make the lower end 0: a side of 640 allows 0 to 4687 %. The pixel
    // field still shows at least 1, because `showSide` limits it separately.
    return {kLengths.low * 100 / oldLength(side), kLengths.high * 100 / oldLength(side)};
}

int SizeDialog::roundedPercent(const Side& side, int pixels) const {
    return int(pixels * 100.0 / oldLength(side) + 0.5);
}

double SizeDialog::otherLength(const Side& side, int pixels) const {
    // For 400 by 300 the aspect is 4/3, so a width of 200 gives a height of 150, and that height
    // gives 200 again.
    const double aspect = double(oldLength(kWidth)) / oldLength(kHeight);
    return std::trunc((&side == &kWidth ? pixels / aspect : pixels * aspect) + 0.5);
}

void SizeDialog::showSide(const Side& side, int pixels, int percent) const {
    setSpinValue(side.pixelSpin, kLengths.clamp(pixels));
    setSpinValue(side.percentSpin, percentRange(side).clamp(percent));
}

void SizeDialog::showPreset(int percent) const {
    // Both sides are computed from the old size, so the proportional switch and the leading side
    // play no part. Fractions are cut here: 150 % of 25 is 37.
    for (const Side* side : kSides)
        showSide(*side, limitedLength(double(oldLength(*side)) * percent / 100), percent);
}

void SizeDialog::syncFields(int pixels, int percent) const {
    if (getCheckBox(kProportional)) {
        const Side& follower = leader_ == &kWidth ? kHeight : kWidth;
        const double wanted = otherLength(*leader_, pixels);
        const int followed = limitedLength(wanted);
        // `wanted` is already a whole number, so a difference means that the follower hit a limit.
        // The leader is then computed back from it. For 100 by 1000, a width of 4000 wants a
        // height of 40000; that is held at 30000, and the width returns to 3000, or 3000 %.
        if (followed != wanted) {
            pixels = limitedLength(otherLength(follower, followed));
            percent = pixels * 100 / oldLength(*leader_);
        }
        showSide(follower, followed, percent);
    }
    showSide(*leader_, pixels, percent);
}

void SizeDialog::followLeader() const {
    syncFields(getSpinValue(leader_->pixelSpin), getSpinValue(leader_->percentSpin));
}

}  // namespace kv
