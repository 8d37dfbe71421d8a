#pragma once

#include "ui/dialog.h"

namespace kv {

/// A dialog whose window is made for each run, centred on the main window, and destroyed again.
class ModalDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    /// True when the dialog was dismissed as accepted. One that runs already only comes to the front.
    bool run();

    /// Fills the controls, after font and texts are set and before the window shows.
    virtual void initDialog();
    /// After the run, however it ended, while the controls still exist.
    virtual void exitDialog();
};

}  // namespace kv
