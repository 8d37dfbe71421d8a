#pragma once

#include "picture/gamma.h"
#include "picture/zoom.h"

namespace kv {

/// A zoom of `up` : `down`. One of the two is 1.
struct ZoomFactor {
    int up = 1;
    int down = 1;

    friend constexpr bool operator==(ZoomFactor, ZoomFactor) = default;
};

/// Everything that decides how a picture looks in its window.
struct DisplayView {
    /// Kinds that carry no mask need their picture here, whatever the window hides.
    ShownLayers layers;
    PicKind kind = PicKind::None;
    ZoomFactor zoom;
    /// Null for no display gamma. Palette indices never go through it; send the palette through it instead.
    const LookupTable* gamma = nullptr;
};

/// Gray pictures are shown in colour too, for the mask's tint; the other two kinds as palette indices.
constexpr int displayBitsPerPixel(PicKind kind) {
    return isEditable(kind) ? 24 : 8;
}

/// Renders a rectangle of the zoomed picture into `display`, which has that rectangle's size and the kind's
/// display depth. A pixel looks the same in whichever rectangle it is rendered. False, with nothing drawn,
/// when the display does not fit or the area reaches outside the picture.
[[nodiscard]] bool renderDisplay(const DisplayView& view, const Rect& area, const BitmapDesc& display);

}  // namespace kv
