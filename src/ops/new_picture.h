#pragma once

#include "ui/modal_dialog.h"

namespace kv {

/// Asks for a kind and a size, and opens a picture in the background colour.
class EmptyWindowDialog : public ModalDialog {
public:
    EmptyWindowDialog();

    void show() { run(); }

private:
    void initDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    Size chosenSize() const;
    int chosenLine() const;
    void showMemoryEstimate() const;
    void accept() const;
};

}  // namespace kv
