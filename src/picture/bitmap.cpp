/*
 * Creates, fills and copies blocks of pixel rows. The descriptor is set only once the memory is
 * there, so a failed bitmap stays false with a height of 0, and loops over its rows do nothing.
 */
#include "picture/bitmap.h"

#include <cstring>
#include <limits>

namespace kv {

Bitmap Bitmap::create(int width, int height, int bitsPerPixel, Init init) {
    Bitmap bitmap;
    if (width <= 0 || height <= 0) return bitmap;
    const std::int64_t stride = calcStride(width, bitsPerPixel);
    // Caps the rows so that the byte count cannot overflow 64 bits and turn into a small request.
    const std::int64_t mostRows =
        std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(stride, 1);
    bitmap.block_ = Block<>(stride * std::min<std::int64_t>(height, mostRows), init);
    if (!bitmap.block_) return bitmap;
    static_cast<BitmapDesc&>(bitmap) = {bitmap.block_.data(), width, height, stride, bitsPerPixel};

    // The padding of a row ends up in BMP files, where no old memory may show.
    if (init == Init::Undefined && stride * 8 != std::int64_t{width} * bitsPerPixel) {
        // `row(y) - 4` is the last four bytes of the row before, which hold all its padding: 5
        // pixels of 8 bits leave 3 bytes of 8.
        for (int y = 1; y <= height; ++y) std::memset(bitmap.row(y) - 4, 0, 4);
    }
    return bitmap;
}

Bitmap Bitmap::filled(Size size, std::uint8_t value) {
    Bitmap bitmap = create(size.width, size.height, 8, value == 0 ? Init::Zeroed : Init::Undefined);
    if (value != 0) fillBytes(bitmap, value);
    return bitmap;
}

Bitmap Bitmap::copyOf(const BitmapDesc& source) {
    if (!source) return {};
    Bitmap copy = create(source.width, source.height, source.bitsPerPixel, Init::Undefined);
    const std::int64_t rowBytes = std::min(copy.bytesPerRow, source.bytesPerRow);
    for (int y = 0; y < copy.height; ++y) std::memcpy(copy.row(y), source.row(y), rowBytes);
    return copy;
}

void Bitmap::swap(Bitmap& other) noexcept {
    // View and memory change hands together, so `bits` keeps pointing into its own block.
    std::swap<BitmapDesc>(*this, other);
    std::swap(block_, other.block_);
}

void fillBytes(const BitmapDesc& bitmap, std::uint8_t value) {
    if (bitmap) std::memset(bitmap.bits, value, bitmap.byteCount());
}

}  // namespace kv
