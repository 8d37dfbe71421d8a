#pragma once

#include <string>

#include "picture/display_render.h"

namespace kv {

/// The steps are 1:64, 1:63 ... 1:2, 1:1, 2:1 ... 64:1. Fitting a picture to its window may go beyond them.
constexpr int kLargestZoomStep = 64;

ZoomFactor nextLarger(ZoomFactor zoom);
ZoomFactor nextSmaller(ZoomFactor zoom);
/// One step, but not past the last.
ZoomFactor zoomedIn(ZoomFactor zoom);
ZoomFactor zoomedOut(ZoomFactor zoom);

/// "3:1" or "1:3".
std::string zoomText(ZoomFactor zoom);

/// A length or coordinate between picture pixels and zoomed pixels, truncated toward zero. The result stays
/// far enough from the limits of an int to add offsets to it.
int toZoomed(std::int64_t pixels, ZoomFactor zoom);
int fromZoomed(std::int64_t pixels, ZoomFactor zoom);

}  // namespace kv
