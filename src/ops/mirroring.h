#pragma once

#include "ops/operation_dialog.h"
#include "picture/rotate.h"

namespace kv {

/// Flips picture, mask and lasso. Refuses a black/white picture.
bool mirrorPicture(PictureWindow& window, Destination destination, Mirror direction);

class MirrorDialog : public OperationDialog {
public:
    MirrorDialog();

private:
    void initControls() override;
    void apply(Destination destination) override;
};

}  // namespace kv
