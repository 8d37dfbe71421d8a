#pragma once

#include "ops/operation_dialog.h"

namespace kv {

/// Scales picture, mask and lasso. Refuses a black/white picture. A size that no picture can have is reported
/// as a lack of memory.
bool scalePicture(PictureWindow& window, Destination destination, Size size);

// The sizes that the direct commands ask for.
Size halvedSize(Size size);
Size doubledSize(Size size);
/// By the percentages that the dialog last scaled by.
Size sizeByLastPercent(Size size);
/// What the dialog last scaled to.
Size lastPixelSize();

class SizeDialog : public OperationDialog {
public:
    SizeDialog();

    /// The controls and settings of the width, or those of the height.
    struct Side;

private:
    void initControls() override;
    void onButton(int id) override;
    bool wmControl(const ControlEvent& event) override;
    void apply(Destination destination) override;

    int oldLength(const Side& side) const;
    Range percentRange(const Side& side) const;
    int roundedPercent(const Side& side, int pixels) const;
    /// The length of the other side that keeps the picture's proportions; not limited.
    double otherLength(const Side& side, int pixels) const;

    void showSide(const Side& side, int pixels, int percent) const;
    void showPreset(int percent) const;
    /// Gives the leading side these values, and lets the other one follow if it is to.
    void syncFields(int pixels, int percent) const;
    void followLeader() const;

    /// The side that the user changed last.
    const Side* leader_;
};

}  // namespace kv
