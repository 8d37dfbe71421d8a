#pragma once

#include "picture/bitmap.h"

namespace kv::bench {

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

/// The picture that every job works on: smooth colour ramps under sensor-like noise. Never change it; clone
/// it.
const Bitmap& photo();

/// A mask of the photo's size that ramps from 0 on the left to 255 on the right.
const Bitmap& rampMask();

}  // namespace kv::bench
