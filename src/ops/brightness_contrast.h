/*
 * Offers the brightness and contrast change both as a plain function and as a dialog with a
 * preview.
 */
#pragma once

#include "ops/retouching.h"
#include "picture/brightness.h"

namespace kv {

// Takes `change` as given; the limits of -100 to 100 are kept by the dialog and
// `lastBrightnessContrast`.
bool applyBrightnessContrast(PictureWindow& window, Destination destination, LayerChoice choice,
                             BrightnessContrast change);

/// What the dialog last applied.
BrightnessContrast lastBrightnessContrast();

class BrightnessContrastDialog : public RetouchDialog {
public:
    BrightnessContrastDialog();

private:
    void initValues() override;
    void processSection(const BitmapDesc& section) const override;
    void enableControlsFor(Layer layer) const override;
    void apply(Destination destination) override;

    BrightnessContrast readControls() const;
};

}  // namespace kv
