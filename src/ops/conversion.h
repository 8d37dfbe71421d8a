#pragma once

#include "ops/operation_dialog.h"

namespace kv {

/// How a picture becomes black and white.
enum class Dither { Threshold, Diffusion };

/// Refuses the window's own kind. Black/white and 8-bit colour lose the mask and the lasso.
bool convertPicture(PictureWindow& window, Destination destination, PicKind kind, Dither dither);

inline bool convertPictureDithered(PictureWindow& window, Destination destination, PicKind kind) {
    return convertPicture(window, destination, kind, Dither::Diffusion);
}

/// A kind as a list offers it.
std::string_view kindText(PicKind kind);

class ConvertDialog : public OperationDialog {
public:
    ConvertDialog();

private:
    void initControls() override;
    void apply(Destination destination) override;

    /// In the order of the list.
    std::vector<PicKind> kinds_;
};

}  // namespace kv
