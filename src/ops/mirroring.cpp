/*
 * Flips the layers of a picture together with its lasso, and runs the dialog that asks for the
 * direction. mirrorPicture gives runOperation a callback that turns the lasso and then replaces
 * the layers with mirrored copies; the dialog adds the stored direction.
 */
#include "ops/mirroring.h"

#include "config/settings.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1080,
    kHorizontal = 1081,
    kVertical = 1082,
    kNewWindow = 1083,
    kCancel = 1084,
    kOk = 1085
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "MIRROR_PANEL"},
    {kHorizontal, "MP_RADIO_HORIZONTAL"},
    {kVertical, "MP_RADIO_VERTICAL"},
    {kNewWindow, "MP_NEWWIN"},
    {kOk, "MP_OK"},
    {kCancel, "MP_CANCEL"},
};

constexpr const char* kHorizontalKey = "MIRRORDIALOG_HORIZONTAL";
constexpr const char* kNewWindowKey = "MIRRORDIALOG_NEWWIN";

}  // namespace

bool mirrorPicture(PictureWindow& window, Destination destination, Mirror direction) {
    if (!window.picture.hasBytePixels()) return false;
    const auto mirrored = [&](Layer layer) {
        // The flip works on a clone, so the window's own pixels stay as they are while the copy is
        // made.
        Bitmap copy = window.layer(layer).clone();
        mirrorBitmap(copy, direction);
        return copy;
    };
    const auto mirror = [&](PictureContent& content) {
        // A lasso has to flip within the bounds of the whole picture, not its own, to stay over
        // the same pixels.
        if (window.lasso.isValid()) content.lasso.mirror(direction, window.picture.size());
        return replaceLayers(content, mirrored);
    };
    return runOperation(window, destination, {.work = mirror});
}

MirrorDialog::MirrorDialog()
    : OperationDialog(
          kControls, {.ok = kOk, .cancel = kCancel, .newWindow = kNewWindow, .newWindowKey = kNewWindowKey}) {
}

void MirrorDialog::initControls() {
    checkRadioButton(config().getInt(kHorizontalKey, 1) != 0 ? kHorizontal : kVertical);
}

void MirrorDialog::apply(Destination destination) {
    const bool horizontal = getCheckBox(kHorizontal);
    config().setInt(kHorizontalKey, horizontal);
    // Any state other than a checked horizontal button counts as vertical.
    mirrorPicture(target(), destination, horizontal ? Mirror::Horizontal : Mirror::Vertical);
}

}  // namespace kv
