#pragma once

#include <optional>

#include "ops/multi_picture.h"
#include "ui/controls/slider.h"
#include "ui/modal_dialog.h"

namespace kv {

class PrintDialog;

/// Lets the user put open pictures together as tiles, for a new window or for the printer.
class MultiPicDialog : public ModalDialog {
public:
    explicit MultiPicDialog(PrintDialog& printDialog);

    void open() { run(); }

private:
    void initDialog() override;
    void exitDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    void listOpenPictures();
    void updateControls() const;

    void addSelected();
    void removeSelected();
    void moveUp();

    /// Tells the user when the tiled picture would be too large.
    bool checkSize() const;
    void composeToWindow();
    void composeToPrinter();

    PrintDialog& printDialog_;
    ListBoxList<NamedPicture> openPictures_;
    MultiPicture tiles_;
    std::optional<Slider> columnsSlider_;
};

}  // namespace kv
