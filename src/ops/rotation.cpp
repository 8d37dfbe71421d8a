/*
 * Rotates the layers and the lasso of a picture, and asks for the angle. Each layer is computed
 * from the window's own pixels into a new bitmap, and the lasso follows once the new size is
 * known. The dialog's buttons only fill in the angle; OK stores it and starts the rotation.
 */
#include "ops/rotation.h"

#include "config/settings.h"
#include "picture/convert.h"
#include "picture/rotate.h"
#include "window/tools/paint_color.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1170,
    kNewWindow = 1171,
    kAngle = 1172,
    kQuarterTurn = 1173,
    kHalfTurn = 1174,
    kThreeQuarterTurn = 1175,
    kAngleLabel = 1176,
    kOk = 1177,
    kCancel = 1178,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "ROTATE_DIALOG"},   {kAngleLabel, "RD_TXT"}, {kAngle, "RD_VALUE"},
    {kQuarterTurn, "RD_90"},      {kHalfTurn, "RD_180"},   {kThreeQuarterTurn, "RD_270"},
    {kNewWindow, "RD_NEWWINDOW"}, {kOk, "RD_OK"},          {kCancel, "RD_CANCEL"},
};

constexpr const char* kAngleKey = "ROTATEDIALOG_WINKEL";
constexpr const char* kNewWindowKey = "ROTATEDIALOG_NEWWIN";

constexpr Range kAngles{-359, 359};
constexpr int kDefaultAngle = 45;

}  // namespace

bool rotatePicture(PictureWindow& window, Destination destination, int degrees) {
    const auto rotated = [&](Layer layer) {
        // The picture's corners need a colour that its kind can hold, so the background is
        // converted with the window's palette. The mask takes its background as it is.
        Color background = backgroundPaintColor(layer);
        if (layer == Layer::Picture) background = colorInKind(background, window.kind, window.palette);
        return rotateBitmap(window.layer(layer), degrees, background);
    };
    const auto rotate = [&](PictureContent& content) {
        if (!replaceLayers(content, rotated)) return false;
        if (window.lasso.isValid()) {
            const Size before = window.picture.size();
            const Size after = content.picture.size();
            // Half the growth keeps the lasso in place relative to the picture's centre, and
            // `rotate` then gets the new size. A picture of 100 by 50 that becomes 50 by 100 moves
            // it by (-25, 25) first.
            content.lasso.move({(after.width - before.width) / 2, (after.height - before.height) / 2});
            content.lasso.rotate(degrees, after);
        }
        return true;
    };
    return runOperation(window, destination, {.work = rotate});
}

RotateDialog::RotateDialog()
    : OperationDialog(
          kControls, {.ok = kOk, .cancel = kCancel, .newWindow = kNewWindow, .newWindowKey = kNewWindowKey}) {
}

void RotateDialog::initControls() {
    // The configuration may hold a number outside the range: a stored 400 comes up as 359.
    initSpinButton(kAngle, kAngles, kAngles.clamp(config().getInt(kAngleKey, kDefaultAngle)));
}

void RotateDialog::onButton(int id) {
    switch (id) {
        case kQuarterTurn: return setSpinValue(kAngle, 90);
        case kHalfTurn: return setSpinValue(kAngle, 180);
        case kThreeQuarterTurn: return setSpinValue(kAngle, 270);
        default: return;
    }
}

void RotateDialog::apply(Destination destination) {
    const int degrees = getSpinValue(kAngle);
    config().setInt(kAngleKey, degrees);
    rotatePicture(target(), destination, degrees);
}

}  // namespace kv
