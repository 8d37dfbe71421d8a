#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "picture/bitmap.h"

namespace kv {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace kv

namespace kv::test {

/// Random pixels and random row padding; the same seed gives the same bitmap.
Bitmap randomBitmap(int width, int height, int bitsPerPixel, unsigned seed = 1);

/// A 24-bit pixel as it is, an 8-bit value as a gray, a set bit as black.
Color colorAt(const BitmapDesc& bitmap, int x, int y);

/// A bitmap for which `colorAt` gives `colorOf(x, y)`.
Bitmap paintedBitmap(Size size, int bitsPerPixel, const std::function<Color(int, int)>& colorOf);

/// Compares size, depth and pixels, not the padding, and names the first difference.
testing::AssertionResult samePixels(const BitmapDesc& actual, const BitmapDesc& expected);

}  // namespace kv::test
