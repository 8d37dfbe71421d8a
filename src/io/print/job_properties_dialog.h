#pragma once

#include "platform/printing.h"
#include "ui/modal_dialog.h"

namespace kv {

/// Asks for the paper and the orientation of a printer's jobs.
class JobPropertiesDialog : public ModalDialog {
public:
    explicit JobPropertiesDialog(const Printer& printer);

    /// Nothing when the user cancels.
    std::optional<JobProperties> ask();

private:
    void initDialog() override;
    bool wmCommand(int id) override;

    const Printer& printer_;
    JobProperties chosen_;
};

}  // namespace kv
