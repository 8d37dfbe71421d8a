#pragma once

#include "ops/retouching.h"
#include "picture/color_replace.h"
#include "ui/controls/color_field.h"

namespace kv {

bool applyColorReplace(PictureWindow& window, Destination destination, LayerChoice choice,
                       const ColorReplacement& change);

/// With Ctrl held, the search colour follows the pointer over the preview, and a click keeps it.
class ColorReplaceDialog : public RetouchDialog {
public:
    ColorReplaceDialog();

private:
    void initValues() override;
    void processSection(const BitmapDesc& section) const override;
    void enableControlsFor(Layer layer) const override;
    bool wmControl(const ControlEvent& event) override;
    void apply(Destination destination) override;
    void exitDialog() override;

    std::unique_ptr<ColorField> makeField(int placeholderId, int id, Color color) const;
    ColorReplacement readControls() const;
    void updateTexts() const;
    void showSearchColor(Color color) const;

    void tryColorAt(Point point);
    void takeColorAt(Point point);
    void endColorPick();

    std::unique_ptr<ColorField> searchField_;
    std::unique_ptr<ColorField> replacementField_;
    /// The search colour, while its field shows the one under the pointer.
    std::optional<Color> savedSearchColor_;
};

}  // namespace kv
