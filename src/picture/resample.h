#pragma once

#include "picture/bitmap.h"

namespace kv {

/// Fills the target with the source scaled to its size: by nearest pixel where that enlarges, and by the mean
/// of a box of pixels where it reduces. Fails, with the target untouched, when the depths differ or are not 8
/// or 24 bits, or when memory runs out.
[[nodiscard]] bool resampleBitmap(const BitmapDesc& source, const BitmapDesc& target);

/// The same by nearest pixel throughout, for bytes that must not be mixed.
[[nodiscard]] bool resampleNearest(const BitmapDesc& source, const BitmapDesc& target);

/// Margins to add; a negative one cuts away.
struct Borders {
    int north = 0;
    int west = 0;
    int south = 0;
    int east = 0;

    friend constexpr bool operator==(const Borders&, const Borders&) = default;
};

/// Copies what the borders leave of an 8- or 24-bit source to its place in the target. The added margins are
/// not touched.
void copyWithBorders(const BitmapDesc& source, const BitmapDesc& target, const Borders& borders);

}  // namespace kv
