#pragma once

#include "ops/operation_dialog.h"
#include "picture/resample.h"

namespace kv {

/// Added margins get the background colour and are unprotected. The borders must leave a picture of 1 to
/// `kMaxPictureSide` pixels a side.
bool addBorder(PictureWindow& window, Destination destination, const Borders& borders);

class BorderDialog : public OperationDialog {
public:
    BorderDialog();

private:
    void initControls() override;
    bool canApply() const override;
    void apply(Destination destination) override;
};

}  // namespace kv
