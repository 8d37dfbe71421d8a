#include "ui/dialogs/info_dialog.h"

#include "picture/raster.h"
#include "ui/display.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1580,
    kOk = 1581,
    kDescription = 1582,
    kLogoPlace = 1583,
    kLogo = 1584,
    kVersion = 1586
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "INFO_DIALOG"},
    {kVersion, "ID_VERSION"},
    {kDescription, "ID_INFOTEXT"},
    {kOk, "ID_OK"},
};

constexpr int kNoBorder = 0;

}  // namespace

InfoDialog::InfoDialog() : ModalDialog(kControls) {}

void InfoDialog::initDialog() {
    logo_ = loadLogo();
    if (!logo_) return;
    // The template gives the place the logo's size.
    logoControl_.emplace(window().item(kLogoPlace), kLogo, kNoBorder);
    logoControl_->onDraw = [this](const BitmapDesc& bitmap) {
        blitMasked(logo_, {}, logo_.bounds(), bitmap, {});
    };
}

void InfoDialog::exitDialog() {
    logoControl_.reset();
    logo_ = {};
}

bool InfoDialog::wmCommand(int id) {
    if (id == kOk) dismiss(true);
    return false;
}

}  // namespace kv
