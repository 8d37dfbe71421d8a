/*
 * Renders part of a zoomed picture by turning the requested display rectangle into picture
 * coordinates and passing it to the reducing or the enlarging renderer. Display gamma is applied
 * last, to the finished pixels.
 */
#include "picture/display_render.h"

namespace kv {
namespace {

Rect times(const Rect& rect, int factor) {
    return {rect.left * factor, rect.bottom * factor, rect.right * factor, rect.top * factor};
}

bool renderEnlarged(const ShownLayers& layers, const Rect& area, const BitmapDesc& display, int factor) {
    // Whole picture pixels; what of them hangs over the display is clipped.
    const Rect from{area.left / factor, area.bottom / factor, (area.right - 1) / factor + 1,
                    (area.top - 1) / factor + 1};
    // With factor 4, an area from 5 to 14 needs picture pixels 1 to 4, which span 4 to 16 enlarged
    // and so start at −1 in the display.
    return renderEnlargedWithMask(layers, from, display, times(from, factor).moved(-area.corner()), factor);
}

}  // namespace

bool renderDisplay(const DisplayView& view, const Rect& area, const BitmapDesc& display) {
    // Negative edges would also break the divisions in `renderEnlarged`, which round towards zero.
    if (area.empty() || area.left < 0 || area.bottom < 0) return false;
    if (display.size() != area.size() || display.bitsPerPixel != displayBitsPerPixel(view.kind)) return false;

    const auto [up, down] = view.zoom;
    const bool drawn =
        down > 1 ? renderReducedWithMask(view.layers, times(area, down), display, display.bounds(), down)
                 : renderEnlarged(view.layers, area, display, up);
    if (drawn && view.gamma && isEditable(view.kind)) applyLookupTable(*view.gamma, display);
    return drawn;
}

}  // namespace kv
