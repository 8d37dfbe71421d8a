#pragma once

#include "ui/controls/color_field.h"
#include "ui/controls/color_pair_control.h"
#include "ui/controls/gamma_slider.h"
#include "window/tools/tool.h"

namespace kv {

class PictureWindow;

/// The column along the main window's left edge: the tools, the two colours, and the switches of the active
/// picture. It never takes the keyboard.
class ToolPanel : public Dialog {
public:
    ToolPanel();

    Tool currentTool() const { return currentTool_; }
    /// Shows the tool's options too. Leaving the free-form lasso closes an open lasso.
    void selectTool(Tool tool);

    /// Switches one bit of `Settings::keepHsvMask`, unless no channel would be left to paint.
    void toggleKeepHsv(int channel);

    /// Shows the colours and the state of the active picture.
    void updateControls();

private:
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    void addToolButtons();
    void acceptStamps(const Button& button, Tool tool);
    void runEditingCommand(PictureWindow& picture, int id);

    void updateToolButtons() const;
    void updateKeepHsv() const;
    void updateLayerButtons(const PictureWindow* active) const;
    void refreshZoomAndGamma(const PictureWindow* active);

    Tool currentTool_ = Tool::ColorBrush;
    // Made once the window exists.
    std::optional<ColorPairControl> colorPair_;
    std::optional<GammaSlider> gammaSlider_;
    std::optional<ColorField> maskColorField_;
};

}  // namespace kv
