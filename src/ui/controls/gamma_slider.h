#pragma once

#include "ui/controls/slider.h"

namespace kv {

/// The language keys of a gamma slider's value text.
struct GammaTextKeys {
    /// Of a format for the gamma.
    const char* shown;
    const char* hidden;
};

/// A slider for a gamma from 0.1 to 9.9, at first 1. It notifies on release.
class GammaSlider : public Slider {
public:
    GammaSlider(const DialogWindow& dialog, const SliderControls& controls, GammaTextKeys keys);

    static double gammaOfPosition(int position);
    static int positionOfGamma(double gamma);

    double gamma() const { return gammaOfPosition(getValue()); }
    /// Calls `onValueChanged` if the thumb moves. Does nothing while the user works the slider.
    void setGammaSlider(double gamma);
    /// Also renews the value text.
    void setVisible(bool visible);

private:
    std::string valueText() const override;

    GammaTextKeys keys_;
    bool visible_ = true;
};

}  // namespace kv
