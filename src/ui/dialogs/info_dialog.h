#pragma once

#include "ui/controls/bitmap_control.h"
#include "ui/modal_dialog.h"

namespace kv {

/// The logo, the version and a few words about the program.
class InfoDialog : public ModalDialog {
public:
    InfoDialog();

    void show() { run(); }

private:
    void initDialog() override;
    void exitDialog() override;
    bool wmCommand(int id) override;

    Bitmap logo_;
    std::optional<BitmapControl> logoControl_;
};

}  // namespace kv
