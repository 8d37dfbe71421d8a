#pragma once

#include "ui/controls/slider.h"
#include "ui/panel_page.h"

namespace kv {

/// The options of the free stamp.
class StampDialog : public PanelPage {
public:
    StampDialog();

    void show() override;
    /// The button works only while the active picture has a lasso to cut along.
    void updateFromLassoButton() const;

private:
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    Slider step_;
};

}  // namespace kv
