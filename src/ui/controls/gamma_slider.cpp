#include "ui/controls/gamma_slider.h"

#include "config/language.h"

namespace kv {
namespace {

constexpr Range kPositions{3, 119};
/// The position of gamma 1. Below it a step is a thirtieth, above it a tenth.
constexpr int kNeutral = 30;
constexpr double kLowestGamma = 0.1;
constexpr double kHighestGamma = 9.9;

}  // namespace

GammaSlider::GammaSlider(const DialogWindow& dialog, const SliderControls& controls, GammaTextKeys keys)
    : Slider(dialog, controls, kPositions, kNeutral), keys_(keys) {
    setNotifyOnRelease(true);
    updateValueText();
}

double GammaSlider::gammaOfPosition(int position) {
    const double gamma = position <= kNeutral ? double(position) / kNeutral : 1 + (position - kNeutral) * 0.1;
    return std::clamp(gamma, kLowestGamma, kHighestGamma);
}

int GammaSlider::positionOfGamma(double gamma) {
    // Without it a rounding error would put a position's own gamma one position lower.
    constexpr double kTolerance = 1e-6;
    return int((gamma <= 1 ? gamma * kNeutral : (gamma - 1) * 10 + kNeutral) + kTolerance);
}

void GammaSlider::setGammaSlider(double gamma) {
    if (!isTracking()) setValue(positionOfGamma(gamma));
}

void GammaSlider::setVisible(bool visible) {
    visible_ = visible;
    window().setVisible(visible);
    updateValueText();
}

std::string GammaSlider::valueText() const {
    if (visible_) return formatText(keys_.shown, gamma());
    return std::string(textOf(keys_.hidden));
}

}  // namespace kv
