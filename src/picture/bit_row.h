#pragma once

#include <cstdint>

namespace kv {

/// Pixel `x` of a 1-bit row; true is black.
inline bool bitAt(const std::uint8_t* row, int x) {
    return (row[x >> 3] & (0x80 >> (x & 7))) != 0;
}

/// Writes a 1-bit row from `isBlack(x)`, asked once for each pixel from left to right. The unused bits of the
/// last byte are cleared.
template <typename IsBlack>
void packBits(std::uint8_t* row, int width, IsBlack isBlack) {
    const auto pack = [&](int first, int count) {
        unsigned bits = 0;
        for (int x = first; x < first + count; ++x) bits = 2 * bits + unsigned(isBlack(x));
        return std::uint8_t(bits << (8 - count));
    };
    const int wholeBytes = width / 8;
    for (int i = 0; i < wholeBytes; ++i) row[i] = pack(8 * i, 8);
    if (width % 8 != 0) row[wholeBytes] = pack(8 * wholeBytes, width % 8);
}

}  // namespace kv
