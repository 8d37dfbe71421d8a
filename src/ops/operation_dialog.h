#pragma once

#include "ops/operation.h"
#include "ui/modal_dialog.h"

namespace kv {

/// Asks for the values of an operation on one picture window. It works the three controls that all such
/// dialogs have: OK, Cancel and the new-window switch.
class OperationDialog : public ModalDialog {
public:
    /// Null stands for the active picture. Without one, nothing happens.
    void runFor(PictureWindow* window);
    void runForCurrentPicture() { runFor(nullptr); }

protected:
    struct CommonControls {
        int ok;
        int cancel;
        int newWindow;
        /// Where the configuration keeps the switch. Without a key it always starts on.
        const char* newWindowKey = nullptr;
    };
    OperationDialog(ControlTable controlTable, CommonControls common)
        : ModalDialog(controlTable), common_(common) {}

    PictureWindow& target() const { return *target_; }

    /// The dialog does not open for a picture that it does not suit.
    virtual bool suits(const PictureWindow&) const { return true; }
    /// Fills the dialog's own controls.
    virtual void initControls() = 0;
    /// A push button other than OK and Cancel.
    virtual void onButton(int /*id*/) {}
    /// While this is false, OK leaves the dialog open.
    virtual bool canApply() const { return true; }
    /// Stores the values and runs the operation. The dialog is hidden by then, but its controls can be read.
    virtual void apply(Destination destination) = 0;

private:
    void initDialog() final;
    bool wmCommand(int id) final;
    void accept();

    CommonControls common_;
    PictureWindow* target_ = nullptr;
};

}  // namespace kv
