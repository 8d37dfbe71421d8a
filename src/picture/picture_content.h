#pragma once

#include "picture/display_render.h"
#include "picture/lasso.h"
#include "picture/palette.h"

namespace kv {

/// The layers that hold pixels.
enum class Layer { Picture, Mask };

/// Sets of layers. The first two are also the bits of what a window displays.
enum LayerBit : int { kPictureLayer = 1, kMaskLayer = 2, kLassoLayer = 4, kAllLayers = 7 };

constexpr LayerBit bitOf(Layer layer) {
    return layer == Layer::Picture ? kPictureLayer : kMaskLayer;
}

/// The three layers of an open picture.
struct PictureContent {
    Bitmap picture;
    PicKind kind = PicKind::None;
    Palette palette;
    /// Absent until it is first needed; then always of the picture's size.
    Bitmap mask;
    Lasso lasso;

    const Bitmap& layer(Layer which) const { return which == Layer::Picture ? picture : mask; }
    /// Gives the picture a mask without protection if it has none. False when memory runs out.
    [[nodiscard]] bool createMask();

    /// A start for an edit: it shares the pixels and has a lasso of its own. Nothing when memory runs out.
    [[nodiscard]] std::optional<PictureContent> share() const;
    /// The `LayerBit`s of the layers that exist.
    int presentLayers() const;
    /// The `LayerBit`s of the layers that are not the same in both.
    int differencesFrom(const PictureContent& other) const;
};

/// How an open picture is shown and worked on. Undoing a whole-picture step brings this back too.
struct EditState {
    Layer editTarget = Layer::Picture;
    /// `kPictureLayer`, `kMaskLayer` or both.
    int displayBits = kPictureLayer;
    /// Edits respect the mask.
    bool useMask = true;
    /// A stroke never exceeds its intensity, however often it crosses itself.
    bool useTempMask = true;
    ZoomFactor zoom;
};

}  // namespace kv
