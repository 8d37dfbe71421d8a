#pragma once

#include "io/print/print_preview.h"
#include "io/print/printer_access.h"
#include "ui/controls/gamma_slider.h"
#include "ui/modal_dialog.h"

namespace kv {

/// Lets the user choose a printer and lay a picture out on the page, and prints it.
class PrintDialog : public ModalDialog {
public:
    PrintDialog();

    /// True when the spooler has taken the job. The picture needs no frame; it remembers the layout.
    bool print(PictureWindow& target);

private:
    /// Which pair of spin buttons gives the output size.
    enum class Mode { Size, Zoom };

    void initDialog() override;
    void exitDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    void initGamma();
    void selectQueue();
    void editJobProperties();
    void accept();
    void onSpinEnded(int id);
    void onClicked(int id);
    [[nodiscard]] bool printPicture(const PictureWindow& target);

    /// Takes size or zoom, and the position, from the spin buttons.
    void updateLayout();
    void showLayout();
    void showPreview();
    /// 1 while no correction is wanted.
    double gamma() const;

    // These last from one run to the next.
    PrinterAccess printers_;
    PrintUnit unit_ = PrintUnit::Pixels;
    Mode mode_ = Mode::Size;
    bool showPicture_ = false;

    const PictureWindow* target_ = nullptr;
    PrintLayout layout_;
    std::optional<PrintPreview> preview_;
    std::optional<GammaSlider> gammaSlider_;
    // As they were when the user accepted.
    int copies_ = 1;
    double printGamma_ = 1;
};

}  // namespace kv
