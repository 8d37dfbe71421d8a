/*
 * Makes bitmaps for tests, compares them pixel by pixel and prints geometry and colors readably in
 * failed assertions. Painting and reading agree on one layout: a 1-bit pixel is a bit counted from
 * the top of its byte, and the bytes of a 24-bit pixel are blue, green, red. GoogleTest finds the
 * printers by argument-dependent lookup, so they stand in the namespace of the types.
 */
#include "support/bitmaps.h"

#include <cstring>
#include <random>

namespace kv {

void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.bottom << ")-(" << rect.right << ", " << rect.top << ")";
}

// The unary plus makes each channel an int; a channel of a character type would be printed as a
// character.
void PrintTo(Color color, std::ostream* out) {
    *out << "rgb(" << +color.red << ", " << +color.green << ", " << +color.blue << ")";
}

}  // namespace kv

namespace kv::test {

using testing::PrintToString;

Bitmap randomBitmap(int width, int height, int bitsPerPixel, unsigned seed) {
    Bitmap bitmap = Bitmap::create(width, height, bitsPerPixel);
    std::mt19937 random(seed);
    std::generate_n(bitmap.bits, bitmap.byteCount(), [&] { return std::uint8_t(random()); });
    return bitmap;
}

Color colorAt(const BitmapDesc& bitmap, int x, int y) {
    // The leftmost pixel is the top bit: x = 10 reads byte 1 with the mask 0x80 >> 2 = 0x20.
    if (bitmap.bitsPerPixel == 1) return (bitmap.row(y)[x / 8] & (0x80 >> x % 8)) != 0 ? kBlack : kWhite;
    const std::uint8_t* pixel = bitmap.pixel(x, y);
    return bitmap.bitsPerPixel == 8 ? Color::gray(*pixel) : Color::rgb(pixel[2], pixel[1], pixel[0]);
}

Bitmap paintedBitmap(Size size, int bitsPerPixel, const std::function<Color(int, int)>& colorOf) {
    Bitmap bitmap = Bitmap::create(size.width, size.height, bitsPerPixel);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Color color = colorOf(x, y);
            if (bitsPerPixel != 1) {
                // Copies the leading bytes of the Color, so these must lie in memory in the order
                // in which colorAt reads them back.
                std::memcpy(bitmap.pixel(x, y), &color, bitmap.channels());
            } else if (color == kBlack) {
                bitmap.row(y)[x / 8] |= 0x80 >> x % 8;
            }
        }
    }
    return bitmap;
}

testing::AssertionResult samePixels(const BitmapDesc& actual, const BitmapDesc& expected) {
    // Comes first because the loops below read both bitmaps over the extent of `actual`.
    if (actual.size() != expected.size() || actual.bitsPerPixel != expected.bitsPerPixel) {
        return testing::AssertionFailure()
               << PrintToString(actual.size()) << " x " << actual.bitsPerPixel << " instead of "
               << PrintToString(expected.size()) << " x " << expected.bitsPerPixel;
    }
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (colorAt(actual, x, y) == colorAt(expected, x, y)) continue;
            return testing::AssertionFailure()
                   << PrintToString(Point{x, y}) << " is " << PrintToString(colorAt(actual, x, y))
                   << " instead of " << PrintToString(colorAt(expected, x, y));
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace kv::test
