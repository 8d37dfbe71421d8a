/*
 * Asks about the unsaved layers in the order picture, mask, lasso, and destroys the window only
 * when no question was cancelled.
 */
#include "app/picture_closing.h"

#include "io/lasso_files.h"
#include "io/picture_files.h"
#include "ui/message_box.h"

namespace kv {
namespace {

/// False when the question was cancelled.
bool offerToSave(const PictureWindow& window, const char* questionKey, const std::function<bool()>& save) {
    for (;;) {
        const Answer answer = showMessageBoxFormat(BoxStyle::Decision, "fenster_schließen", questionKey,
                                                   window.fileName.c_str());
        // No means going on without saving and gives true; any other answer but Yes counts as
        // cancelled.
        if (answer != Answer::Yes) return answer == Answer::No;
        if (save()) return true;
    }
}

}  // namespace

bool closePictureWindow(PictureWindow& window) {
    const Settings& s = settings();
    // With its warning switched off, a modified layer is given up without a question.
    if (window.isModified(kPictureLayer) && s.pictureModifiedWarning &&
        !offerToSave(window, "AENDERUNGEN_SICHERN_BILD",
                     [&] { return savePictureOrMask(window, Layer::Picture, AskName::IfNeeded); })) {
        return false;
    }
    if (window.isModified(kMaskLayer) && s.maskModifiedWarning && window.mask &&
        !offerToSave(window, "AENDERUNGEN_SICHERN_MASKE",
                     [&] { return savePictureOrMask(window, Layer::Mask, AskName::IfNeeded); })) {
        return false;
    }
    // A lasso that is not valid is not asked about, even if marked as modified.
    if (window.isModified(kLassoLayer) && s.lassoModifiedWarning && window.lasso.isValid() &&
        !offerToSave(window, "AENDERUNGEN_SICHERN_LASSO", [&] { return saveLasso(window); })) {
        return false;
    }
    // The caller must not use the window after this.
    destroyPictureWindow(window);
    return true;
}

}  // namespace kv
