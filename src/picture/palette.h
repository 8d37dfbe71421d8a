#pragma once

#include <array>

#include "picture/bitmap.h"

namespace kv {

/// The colours of a 1- or 8-bit picture. Entries at and beyond `count` are black.
struct Palette {
    std::array<Color, 256> entries{};
    int count = 0;

    /// White, then black.
    static Palette blackWhite();
    static Palette grayRamp();
    /// The 216 colours whose channels are multiples of 51: index = 36 × red + 6 × green + blue, in levels.
    static Palette cube();
    /// One of the three above; empty for 24-bit colour.
    static Palette defaultFor(PicKind kind);

    friend bool operator==(const Palette&, const Palette&) = default;
};

/// The entry nearest to the colour; -1 for an empty palette.
int nearestPaletteIndex(Color color, const Palette& palette);

}  // namespace kv
