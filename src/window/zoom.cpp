/*
 * Steps a zoom factor through the ratios 1:n and n:1, and converts lengths between picture pixels
 * and zoomed pixels.
 */
#include "window/zoom.h"

#include "config/text.h"

namespace kv {

ZoomFactor nextLarger(ZoomFactor zoom) {
    // 1:3 grows to 1:2, then to 1:1 and 2:1.
    return zoom.down > 1 ? ZoomFactor{1, zoom.down - 1} : ZoomFactor{zoom.up + 1, 1};
}

ZoomFactor nextSmaller(ZoomFactor zoom) {
    return zoom.up > 1 ? ZoomFactor{zoom.up - 1, 1} : ZoomFactor{1, zoom.down + 1};
}

ZoomFactor zoomedIn(ZoomFactor zoom) {
    return zoom.up < kLargestZoomStep ? nextLarger(zoom) : zoom;
}

ZoomFactor zoomedOut(ZoomFactor zoom) {
    return zoom.down < kLargestZoomStep ? nextSmaller(zoom) : zoom;
}

std::string zoomText(ZoomFactor zoom) {
    return format("%d:%d", zoom.up, zoom.down);
}

int toZoomed(std::int64_t pixels, ZoomFactor zoom) {
    constexpr std::int64_t kFarthest = 1 << 29;
    // Multiplying in 64 bits before dividing keeps the precision: at 3:2, 5 becomes 7 and -5
    // becomes -7. The clamp must precede the narrowing to int.
    return int(std::clamp(pixels * zoom.up / zoom.down, -kFarthest, kFarthest));
}

int fromZoomed(std::int64_t pixels, ZoomFactor zoom) {
    return toZoomed(pixels, {zoom.down, zoom.up});
}

}  // namespace kv
