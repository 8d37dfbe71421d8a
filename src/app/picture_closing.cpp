#include "app/picture_closing.h"

#include "io/lasso_files.h"
#include "io/picture_files.h"
#include "ui/message_box.h"

namespace kv {
namespace {

void offerToSave(const PictureWindow& window, const char* questionKey, const std::function<bool()>& save) {
    while (
        showMessageBoxFormat(BoxStyle::Decision, "fenster_schließen", questionKey, window.fileName.c_str())) {
        if (save()) return;
    }
}

}  // namespace

void closePictureWindow(PictureWindow& window) {
    const Settings& s = settings();
    if (window.isModified(kPictureLayer) && s.pictureModifiedWarning) {
        offerToSave(window, "AENDERUNGEN_SICHERN_BILD",
                    [&] { return savePictureOrMask(window, Layer::Picture, AskName::IfNeeded); });
    }
    if (window.isModified(kMaskLayer) && s.maskModifiedWarning && window.mask) {
        offerToSave(window, "AENDERUNGEN_SICHERN_MASKE",
                    [&] { return savePictureOrMask(window, Layer::Mask, AskName::IfNeeded); });
    }
    if (window.isModified(kLassoLayer) && s.lassoModifiedWarning && window.lasso.isValid())
        offerToSave(window, "AENDERUNGEN_SICHERN_LASSO", [&] { return saveLasso(window); });
    destroyPictureWindow(window);
}

}  // namespace kv
