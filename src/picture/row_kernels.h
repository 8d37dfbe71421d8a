#pragma once

#include <cstdint>

#include "platform/geometry.h"

// The vectorised inner loops of conversion, mirroring, scaling and the flood fill. Rows may have any length.

namespace kv {

/// The bytes that one prefetch brings in.
constexpr int kCacheLine = 64;

/// The `grayValue` of each 24-bit pixel.
void colorToGray(const std::uint8_t* pixels, std::uint8_t* grays, int count);

void mirrorRow(std::uint8_t* row, int count, int channels);

/// Makes `count` pixels from twice as many in each of two rows: the truncated mean of the two rows' truncated
/// means.
void halveRows(const std::uint8_t* lower, const std::uint8_t* upper, std::uint8_t* to, int count,
               int channels);

/// Bit i is set where every channel of pixel i lies between `low` and `high`, both included. For up to 64
/// pixels of 24 bits.
std::uint64_t colorsBetween(const std::uint8_t* pixels, int count, Color low, Color high);

}  // namespace kv
