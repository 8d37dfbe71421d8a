#pragma once

#include <optional>

#include "picture/bitmap.h"
#include "picture/point_list.h"

namespace kv {

/// The outlines of the set regions and of their holes, from the bottom up. Each runs through its corners back
/// to its first point and ends with a separator. An 8-bit pixel is set unless it is 0, a 24-bit pixel when
/// all its channels are above 126. Nothing for another depth, or when memory runs out.
std::optional<PointList> traceOutlines(const BitmapDesc& bitmap);

}  // namespace kv
