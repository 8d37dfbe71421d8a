#pragma once

#include <deque>
#include <optional>

#include "ui/controls/color_field.h"
#include "ui/controls/color_slider.h"
#include "ui/modal_dialog.h"

namespace kv {

/// Mixes a colour with three sliders, in RGB or HSB, and keeps twenty user colours in the configuration.
class ColorDialog : public ModalDialog {
public:
    ColorDialog();

    /// Nothing when the user cancels, or the dialog is open already.
    std::optional<Color> open(Color start);

private:
    /// As stored in the configuration.
    enum class Mode { Hsb = 1, Rgb = 2 };

    void initDialog() override;
    void exitDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    void addUserColor(int index);
    void setMode(Mode mode);
    void setColor(Color color);
    void updateSliders();
    void valueChanged();

    Color currentColor_;
    Mode workingMode_ = Mode::Rgb;
    // The controls exist only while the dialog runs.
    std::optional<ColorField> largeField_;
    std::deque<ColorField> userFields_;
    std::deque<ColorSlider> sliders_;
};

/// Opens the program's one colour dialog.
std::optional<Color> chooseColor(Color start);
/// The same for a variable, which keeps its colour when the user cancels.
void editColor(Color& color);

}  // namespace kv
