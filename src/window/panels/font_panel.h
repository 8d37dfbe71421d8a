#pragma once

#include "ui/panel_page.h"
#include "window/tools/text_tool.h"

namespace kv {

/// The options of the two text tools. The intensity counts at once, all else with the next calculation.
class DLGFontPanel : public PanelPage {
public:
    explicit DLGFontPanel(TextTool& textTool);

private:
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    std::optional<Font> chooseFont() const;
    void rebuildText(const Font& font);
    void showFont() const;

    TextTool& textTool_;
};

}  // namespace kv
