#pragma once

#include "ui/panel_page.h"

namespace kv {

/// The option page of the four lasso tools.
class LassoDialog : public PanelPage {
public:
    LassoDialog();

    void show() override;
    /// The buttons work only while the active picture has a valid lasso.
    void updateButtons() const;

private:
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;
    void wmTimer(int id) override;
};

}  // namespace kv
