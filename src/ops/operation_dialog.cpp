/*
 * Leads a dialog from its target to its operation. The target is set only while `run` lasts, and
 * OK goes through `canApply`, `dismiss` and `apply` in that order.
 */
#include "ops/operation_dialog.h"

#include "config/settings.h"
#include "window/workspace.h"

namespace kv {

void OperationDialog::runFor(PictureWindow* window) {
    // A target means that the dialog is already running; a second call must not exchange the
    // picture beneath it.
    if (target_) return;
    target_ = window ? window : workspace().activePicture;
    if (target_ && suits(*target_)) run();
    target_ = nullptr;
}

void OperationDialog::initDialog() {
    setCheckBox(common_.newWindow, !common_.newWindowKey || config().getInt(common_.newWindowKey, 1) != 0);
    initControls();
}

bool OperationDialog::wmCommand(int id) {
    if (id == common_.ok) {
        accept();
    } else if (id == common_.cancel) {
        dismiss(false);
    } else {
        onButton(id);
    }
    return false;
}

void OperationDialog::accept() {
    const bool newWindow = getCheckBox(common_.newWindow);
    if (common_.newWindowKey) config().setInt(common_.newWindowKey, newWindow);
    if (!canApply()) return;
    dismiss(true);
    apply(destinationFor(newWindow));
}

}  // namespace kv
