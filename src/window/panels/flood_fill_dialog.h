#pragma once

#include "ui/panel_page.h"
#include "window/tools/flood_fill.h"

namespace kv {

/// The options of the flood fill.
class FloodFillDialog : public PanelPage {
public:
    explicit FloodFillDialog(FloodFill& floodFill);

private:
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    void showChannels() const;

    FloodFill& floodFill_;
};

}  // namespace kv
