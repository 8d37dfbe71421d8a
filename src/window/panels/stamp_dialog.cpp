/*
 * Sets the free stamp's intensity and step width, and cuts a new stamp along the lasso of the
 * active picture. Both values live in the global settings and are written as soon as a control
 * changes. pictureWithLasso decides both whether the button is enabled and whether a press does
 * anything, so the two cannot disagree on the rule.
 */
#include "window/panels/stamp_dialog.h"

#include "config/settings.h"
#include "platform/desktop.h"
#include "window/picture_window.h"
#include "window/tools/free_stamp.h"
#include "window/workspace.h"

namespace kv {
namespace {

enum Control {
    kDialog = 800,
    kFromLasso = 801,
    kCreateGroup = 802,
    kIntensity = 803,
    kStepLabel = 804,
    kIntensityGroup = 808,
};
// The ids of the parts that make up the step slider. The key table below refers to them through
// this constant, so a changed id needs changing only here.
constexpr SliderControls kStep{
    .placeholder = 807, .id = 810, .decrease = 806, .increase = 809, .valueText = 805};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "STAMPDIALOG"},           {kCreateGroup, "SD_GRP_CREATE"},   {kFromLasso, "SD_FROMLASSO"},
    {kIntensityGroup, "SD_GRP_INTENS"}, {kIntensity, "SD_VALUE_INTENS"},   {kStepLabel, "SD_TextStep"},
    {kStep.id, "SD_SLIDERVIEW_STEP"},   {kStep.decrease, "SD_STEP_MINUS"}, {kStep.increase, "SD_STEP_PLUS"},
    {kStep.valueText, "SD_VALUE_STEP"},
};

/// Null unless a stamp can be cut from the active picture.
const PictureWindow* pictureWithLasso() {
    const PictureWindow* active = workspace().activePicture;
    return active && active->editable() && active->lasso.isValid() ? active : nullptr;
}

}  // namespace

// The base comes first because the slider needs its window.
StampDialog::StampDialog() : PanelPage(kControls), step_(window(), kStep, kStepRange, settings().brushStep) {
    initSpinButton(kIntensity, kOpacityRange, settings().stampIntensity);
    updateFromLassoButton();
    step_.onValueChanged = [](int percent) { settings().brushStep = percent; };
    step_.setReturnFocus(true);
}

void StampDialog::show() {
    updateFromLassoButton();
    // The step is a shared setting that may have changed while the page was hidden, so the slider
    // is set again before the page appears.
    step_.showValue(settings().brushStep);
    PanelPage::show();
}

void StampDialog::updateFromLassoButton() const {
    enableItems({kFromLasso}, pictureWithLasso() != nullptr);
}

bool StampDialog::wmCommand(int id) {
    // Tested again at the press, since the picture or its lasso may have changed after the button
    // was last updated.
    if (const PictureWindow* source = pictureWithLasso(); source && id == kFromLasso) {
        const WaitPointer waiting;
        workspace().freeStamp->createFromLasso(*source, source->editTarget);
    }
    return true;
}

bool StampDialog::wmControl(const ControlEvent&) {
    // The event is not looked at: whichever control sent it, the current spin value is stored.
    settings().stampIntensity = getSpinValue(kIntensity);
    return false;
}

}  // namespace kv
