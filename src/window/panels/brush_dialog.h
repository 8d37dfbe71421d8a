#pragma once

#include <vector>

#include "ui/controls/slider.h"
#include "ui/panel_page.h"
#include "window/tools/brush_set.h"

namespace kv {

/// The options of the tools that use a brush: which brush, what it is like, and the step width.
class BrushDialog : public PanelPage {
public:
    explicit BrushDialog(BrushSet& brushes);

    void show() override;

private:
    bool wmControl(const ControlEvent& event) override;

    void addPreview(int index);
    void selectBrush(int index);
    /// Makes the current brush what the controls say.
    void updateBrush();

    BrushSet& brushes_;
    std::vector<std::unique_ptr<BitmapControl>> previews_;
    BitmapControl largePreview_;
    Slider size_;
    Slider gradient_;
    Slider opacity_;
    Slider step_;
};

}  // namespace kv
