/*
 * Offers filling the active picture or its mask along the lasso, and cutting a stamp from it. The
 * option values live in the global settings: the constructor reads them and wmControl writes them
 * back. The buttons depend on the active picture, so their state is worked out anew at
 * construction, on each show and when a timer fires.
 */
#include "window/panels/lasso_dialog.h"

#include "config/settings.h"
#include "platform/desktop.h"
#include "window/tools/free_stamp.h"
#include "window/tools/lasso_edit.h"
#include "window/workspace.h"

namespace kv {
namespace {

enum Control {
    kDialog = 700,
    kIntensityLabel = 702,
    kMaskGroup = 703,
    kFillGroup = 704,
    kStampGroup = 705,
    kAutoMask = 706,
    kDeleteMask = 707,
    kIntensity = 708,
    kPictureGroup = 709,
    kFillMask = 716,
    kCreateStamp = 717,
    kFillPicture = 719,
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "LASSODIALOG"},           {kFillGroup, "LA_GRP_FILL"},
    {kPictureGroup, "LA_GRP_PIC"},      {kFillPicture, "LA_FILL"},
    {kIntensityLabel, "LA_TXT_INTENS"}, {kIntensity, "LA_SPIN_INTENS"},
    {kMaskGroup, "LA_GRP_MASK"},        {kFillMask, "LA_MASK"},
    {kAutoMask, "LA_SWITCH_AUTOMASK"},  {kDeleteMask, "LA_SWITCH_DELMASK"},
    {kStampGroup, "LA_GRP_STAMP"},      {kCreateStamp, "LA_BRUSH"},
};

constexpr Range kIntensities{1, 100};

constexpr int kUpdateTimer = 6;
constexpr int kUpdateDelay = 3000;

}  // namespace

LassoDialog::LassoDialog() : PanelPage(kControls) {
    initSpinButton(kIntensity, kIntensities, settings().lassoFillIntensity);
    setCheckBox(kAutoMask, settings().autoMask);
    setCheckBox(kDeleteMask, settings().deleteMask);
    updateButtons();
}

void LassoDialog::show() {
    updateButtons();
    PanelPage::show();
    // The lasso may change after the page has appeared, so a one-shot timer checks the buttons
    // once more. Each further show starts it again.
    window().startTimerOnce(kUpdateTimer, kUpdateDelay);
}

void LassoDialog::updateButtons() const {
    const PictureWindow* active = workspace().activePicture;
    // A null picture disables all three; the short circuit keeps its lasso from being read.
    enableItems({kFillPicture, kFillMask, kCreateStamp}, active && active->lasso.isValid());
}

bool LassoDialog::wmCommand(int id) {
    PictureWindow* active = workspace().activePicture;
    // Whether the picture can be edited is tested here, as updateButtons looks only at the lasso.
    // The test comes before the wait pointer, so a refused press does not show one.
    if (!active || !active->editable()) return true;
    const WaitPointer waiting;
    if (id == kFillPicture) fillLasso(*active, Layer::Picture);
    if (id == kFillMask) fillLasso(*active, Layer::Mask);
    if (id == kCreateStamp) workspace().freeStamp->createFromLasso(*active, active->editTarget);
    return true;
}

bool LassoDialog::wmControl(const ControlEvent& event) {
    if (event.id == kAutoMask) settings().autoMask = getCheckBox(kAutoMask);
    if (event.id == kDeleteMask) settings().deleteMask = getCheckBox(kDeleteMask);
    // The setting changes when the spinning has ended; the steps on the way there are ignored.
    if (event.id == kIntensity && event.what == Notification::SpinEnded)
        settings().lassoFillIntensity = getSpinValue(kIntensity);
    return event.id != kIntensity;
}

void LassoDialog::wmTimer(int) {
    updateButtons();
}

}  // namespace kv
