#pragma once

#include "picture/bitmap.h"
#include "picture/pixel_runs.h"

namespace kv {

/// A gamma above 1 brightens the middle tones, one below 1 darkens them; 0 and 1 change nothing.
LookupTable buildGammaTable(double gamma);

/// Sends every channel through the table, as far as the mask lets it. A mask that does not fit is ignored.
/// False, with nothing changed, unless the bitmap has 8 or 24 bits.
bool applyLookupTable(const LookupTable& table, const BitmapDesc& bitmap, const BitmapDesc& mask = {});

bool applyGammaToBitmap(double gamma, const BitmapDesc& bitmap);

}  // namespace kv
