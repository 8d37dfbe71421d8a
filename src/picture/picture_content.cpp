/*
 * Creates the mask on demand, makes the sharing copy that an edit starts from, and reports layers
 * as sets of bits.
 */
#include "picture/picture_content.h"

namespace kv {

bool PictureContent::createMask() {
    if (!mask) mask = Bitmap::filled(picture.size(), kUnprotected);
    return bool(mask);
}

// The lasso is the one layer copied in depth, and so the one step that can fail.
std::optional<PictureContent> PictureContent::share() const {
    std::optional<Lasso> ownLasso = lasso.clone();
    if (!ownLasso) return std::nullopt;
    return PictureContent{picture, kind, palette, mask, std::move(*ownLasso)};
}

int PictureContent::presentLayers() const {
    return kPictureLayer | (mask ? kMaskLayer : 0) | (lasso.path().empty() ? 0 : kLassoLayer);
}

// Pixel layers are compared by their `bits`, the lasso by the points of its path.
int PictureContent::differencesFrom(const PictureContent& other) const {
    return (picture.bits != other.picture.bits ? kPictureLayer : 0) |
           (mask.bits != other.mask.bits ? kMaskLayer : 0) |
           (std::ranges::equal(lasso.path(), other.lasso.path()) ? 0 : kLassoLayer);
}

}  // namespace kv
