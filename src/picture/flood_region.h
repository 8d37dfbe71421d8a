#pragma once

#include "picture/bitmap.h"

namespace kv {

/// The numbers are stored in the configuration.
enum class ColorMode { Rgb = 0, Hsv = 1 };

/// The channels that a flood fill can compare. The bits are stored in the configuration.
enum ChannelBit : int {
    kRedChannel = 1,
    kGreenChannel = 2,
    kBlueChannel = 4,
    kHueChannel = 8,
    kSaturationChannel = 16,
    kValueChannel = 32,
    kRgbChannels = kRedChannel | kGreenChannel | kBlueChannel,
    kHsvChannels = kHueChannel | kSaturationChannel | kValueChannel,
};

/// Which pixels a flood may enter.
struct FloodLimits {
    /// How far a channel may differ from the seed's, in percent of its range.
    int tolerance = 0;
    /// A gray source heeds neither the mode nor the channels.
    ColorMode mode = ColorMode::Rgb;
    int channels = kRgbChannels | kHsvChannels;
    /// The flood stops where this mask, if there is one, is below the threshold.
    BitmapDesc mask;
    int maskThreshold = 0;
};

/// Writes 255 into `region`, an 8-bit layer of the source's size, for the seed and for every pixel within the
/// limits that can be reached from it by horizontal and vertical steps. Returns the rectangle around them.
/// That is empty, and nothing is written, for a seed outside the source and when memory runs out.
Rect floodRegion(const BitmapDesc& source, Point seed, const FloodLimits& limits, const BitmapDesc& region);

}  // namespace kv
