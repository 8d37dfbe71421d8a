#pragma once

#include "ops/operation_dialog.h"

namespace kv {

/// Turns picture, mask and lasso counter-clockwise. Uncovered corners get the background colour.
bool rotatePicture(PictureWindow& window, Destination destination, int degrees);

class RotateDialog : public OperationDialog {
public:
    RotateDialog();

private:
    void initControls() override;
    void onButton(int id) override;
    void apply(Destination destination) override;
};

}  // namespace kv
