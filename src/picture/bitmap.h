#pragma once

#include <cstdint>
#include <type_traits>

#include "mem/block.h"
#include "platform/geometry.h"

namespace kv {

/// The longest side that the editor gives a picture it makes.
constexpr int kMaxPictureSide = 30000;

enum class PicKind : std::uint8_t { None = 0, BlackWhite = 1, Gray8 = 2, Color8 = 3, Color24 = 4 };

/// Only these kinds carry a mask and can be painted on.
constexpr bool isEditable(PicKind kind) {
    return kind == PicKind::Gray8 || kind == PicKind::Color24;
}

constexpr int bitsPerPixelOf(PicKind kind) {
    switch (kind) {
        case PicKind::BlackWhite: return 1;
        case PicKind::Gray8:
        case PicKind::Color8: return 8;
        case PicKind::Color24: return 24;
        default: return 0;
    }
}

/// Bytes per row: a multiple of four.
constexpr std::int64_t calcStride(std::int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

/// A view of pixel rows; it owns nothing, and being const does not protect the pixels.
///
/// Row 0 is the bottom row. A 24-bit pixel is blue, green, red. A 1-bit row starts with the most significant
/// bit, and a set bit is black. The bytes behind a row's last pixel mean nothing. A descriptor without bits
/// is false and stands for a layer that does not exist, so an optional layer is passed as `{}`.
struct BitmapDesc {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::int64_t bytesPerRow = 0;
    int bitsPerPixel = 0;

    explicit operator bool() const { return bits != nullptr; }
    Size size() const { return {width, height}; }
    Rect bounds() const { return {0, 0, width, height}; }
    std::int64_t byteCount() const { return bytesPerRow * height; }
    /// Bytes per pixel; 0 for black/white.
    int channels() const { return bitsPerPixel / 8; }

    std::uint8_t* row(int y) const { return bits + y * bytesPerRow; }
    /// For 8 and 24 bits only.
    std::uint8_t* pixel(int x, int y) const { return row(y) + std::int64_t{x} * channels(); }

    /// True for a layer of one byte per channel: 8 or 24 bits.
    bool hasBytePixels() const { return bits && (bitsPerPixel == 8 || bitsPerPixel == 24); }
    /// True for an 8-bit layer of the other's size.
    bool isMaskFor(const BitmapDesc& other) const {
        return bits && bitsPerPixel == 8 && size() == other.size();
    }
};

/// Pixel rows together with a reference to their memory. A copy shares the pixels; `clone` copies them.
/// A bitmap that could not be had is false, and the user has already been told.
class Bitmap : public BitmapDesc {
public:
    Bitmap() = default;
    Bitmap(const Bitmap&) = default;
    Bitmap(Bitmap&& other) noexcept { swap(other); }
    Bitmap& operator=(Bitmap other) noexcept {
        swap(other);
        return *this;
    }

    /// A side of 0 or less gives no bitmap and no message.
    [[nodiscard]] static Bitmap create(int width, int height, int bitsPerPixel, Init init = Init::Zeroed);
    /// An 8-bit layer that holds one value throughout.
    [[nodiscard]] static Bitmap filled(Size size, std::uint8_t value);
    [[nodiscard]] static Bitmap copyOf(const BitmapDesc& source);
    [[nodiscard]] Bitmap clone() const { return copyOf(*this); }

    void swap(Bitmap& other) noexcept;

private:
    Block<> block_;
};

/// The mask value that lets every change through; 0 protects a pixel fully.
constexpr std::uint8_t kUnprotected = 255;

/// Sets every byte of the rows, padding included.
void fillBytes(const BitmapDesc& bitmap, std::uint8_t value);

/// Calls `body` with the bitmap's bytes per pixel, 1 or 3, as a compile-time constant.
template <typename Body>
decltype(auto) withChannels(const BitmapDesc& bitmap, Body&& body) {
    return bitmap.bitsPerPixel == 24 ? body(std::integral_constant<int, 3>{})
                                     : body(std::integral_constant<int, 1>{});
}

/// What each channel adds to the gray value of a colour, by Rec. 709.
constexpr int kRedWeight = 212671;
constexpr int kGreenWeight = 715160;
constexpr int kBlueWeight = 72169;
constexpr int kWeightTotal = kRedWeight + kGreenWeight + kBlueWeight;

constexpr std::uint8_t grayValue(int red, int green, int blue) {
    return std::uint8_t((red * kRedWeight + green * kGreenWeight + blue * kBlueWeight) / kWeightTotal);
}

constexpr std::uint8_t grayValue(Color color) {
    return grayValue(color.red, color.green, color.blue);
}

}  // namespace kv
