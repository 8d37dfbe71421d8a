/*
 * Carries a modal dialog through one run: load, fill, centre, wait for the answer, clean up and
 * destroy.
 */
#include "ui/modal_dialog.h"

#include <utility>

#include "ui/ui_state.h"

namespace kv {

bool ModalDialog::run() {
    if (window()) {
        window().activate();
        return false;
    }
    loadWindow(DialogWindow::Kind::Modal, kCloseByEsc);
    initDialog();
    registerBubbleHelp();

    const Rect frame = ui().mainFrame.screenRect();
    const Size size = window().size();
    window().moveTo(frame.corner() +
                    Point{(frame.width() - size.width) / 2, (frame.height() - size.height) / 2});

    const OtherDialogsDisabled others(window());
    // Runs can nest, so the outer dialog's window is kept here and put back at the end. `others`
    // lasts until the return, beyond `destroyWindow`.
    const Window outer = std::exchange(ui().modalDialog, window());
    const bool accepted = window().runModal() != 0;
    unregisterBubbleHelp();
    exitDialog();
    destroyWindow();
    ui().modalDialog = outer;
    return accepted;
}

void ModalDialog::initDialog() {}
void ModalDialog::exitDialog() {}

}  // namespace kv
