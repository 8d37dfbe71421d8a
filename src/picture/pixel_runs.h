#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "picture/bitmap.h"

// The vectorised steps from which painting, display and tone curves are put together. Each works on a run: a
// piece of a row short enough for its buffers to lie on the stack and stay in the fastest cache.

namespace kv {

constexpr int kRunLength = 1024;

/// Room for one weight, or for one pixel of either depth, at each place of a run.
using WeightRun = std::array<std::uint8_t, kRunLength>;
using PixelRun = std::array<std::uint8_t, 3 * kRunLength>;

/// Entry v is the new value of a channel that holds v.
using LookupTable = std::array<std::uint8_t, 256>;

/// The weight that replaces the old value altogether.
constexpr int kFullWeight = 255;

/// Cuts `length` pixels into runs and calls `body(offset, count)` for each.
template <typename Body>
void forEachRun(int length, Body&& body) {
    for (int left = length; left > 0; left -= kRunLength) body(length - left, std::min(left, kRunLength));
}

/// The two masks over a run. Null stands for a mask that lets everything through.
struct MaskRuns {
    const std::uint8_t* destination = nullptr;
    const std::uint8_t* shape = nullptr;
};

/// A pixel of one channel comes as a gray.
inline Color loadColor(const std::uint8_t* pixel, int channels) {
    return channels == 1 ? Color::gray(*pixel) : Color{pixel[0], pixel[1], pixel[2]};
}

/// A pixel of one channel gets the gray value.
inline void storeColor(std::uint8_t* pixel, int channels, Color color) {
    if (channels == 1)
        *pixel = grayValue(color);
    else
        std::memcpy(pixel, &color, 3);
}

/// Writes `count` pixels of the colour, or of its gray value where there is one channel. Any count will do.
void fillPixels(std::uint8_t* pixels, int count, int channels, Color color);

/// Writes each byte three times. Any count will do.
void grayToColor(const std::uint8_t* grays, std::uint8_t* pixels, int count);

/// `from` and `to` may be the same. Any count will do.
void lookUpBytes(const LookupTable& table, const std::uint8_t* from, std::uint8_t* to, std::int64_t count);

/// Each channel becomes (source × weight + old × (255 − weight)) / 255, with one weight for each pixel.
void blendRun(std::uint8_t* pixels, const std::uint8_t* source, const std::uint8_t* weights, int count,
              int channels);

/// `weight`, scaled down by each mask.
void weighRun(int weight, MaskRuns masks, std::uint8_t* weights, int count);

/// The weight that one more dab gives a pixel, such that all dabs of a stroke together stay below the opacity
/// `maximum` (above 0, at most 1). `coverage` is the share of that maximum which the pixel already has, 255
/// being all of it, and is brought up to date. The masks point at the pixel's own values.
int strokeWeight(MaskRuns masks, std::uint8_t& coverage, double maximum);

/// `strokeWeight` for each pixel.
void weighStrokeRun(double maximum, MaskRuns masks, std::uint8_t* coverage, std::uint8_t* weights, int count);

}  // namespace kv
