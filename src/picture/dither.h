#pragma once

#include "picture/bitmap.h"
#include "picture/palette.h"

namespace kv {

/// Dithers a 24-bit source into indices of `Palette::cube`. The pattern is fixed to the source's pixels,
/// shifted by `phase`. Refuses a target that is not an 8-bit one of the same size.
bool ditherRows(const BitmapDesc& source, const BitmapDesc& target, Point phase = {});
/// The same for an area, with `zoom` target pixels to each source pixel. The pattern follows the target's
/// columns and the source's rows. Returns the size written: the area is cut to the source, and the result to
/// the target.
Size ditherRowsZoomed(const BitmapDesc& source, const Rect& area, const BitmapDesc& target, double zoom);

/// Error diffusion of an image of any depth into a 1-bit target of the same size; `palette` gives the colours
/// of a 1- or 8-bit source. Fails, with the target untouched, when the two do not fit or memory runs out.
[[nodiscard]] bool convertTo1BitDiffused(const BitmapDesc& source, const BitmapDesc& target,
                                         const Palette& palette = Palette::grayRamp());

}  // namespace kv
