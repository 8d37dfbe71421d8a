#pragma once

#include "ui/modal_dialog.h"

namespace kv {

/// Starts the user's scan program, stays open while it runs, and opens the picture that it leaves behind.
class ScanDialog : public ModalDialog {
public:
    ScanDialog();

    /// True when the program has ended, false when the user cancelled.
    bool open();

private:
    void initDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;
    void wmAppTerminateNotify(const ProgramEnded& end) override;

    void saveSettings() const;
    void start() const;

    bool succeeded_ = false;
};

}  // namespace kv
