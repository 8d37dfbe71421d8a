/*
 * Makes the shared test picture and its mask on first use and keeps them until the program ends,
 * so the references stay valid.
 */
#include "photo.h"

#include <random>

namespace kv::bench {
namespace {

Bitmap makePhoto() {
    Bitmap picture = Bitmap::create(kPhotoWidth, kPhotoHeight, 24);
    // The fixed seed gives the same pixels in every run of the program.
    std::minstd_rand random(1);
    // Adds 0 to 19 to a ramp that ends at 235, so the sum is at most 254 and fits the byte.
    const auto noisy = [&](double ramp) { return std::uint8_t(int(ramp) + random() % 20); };
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double across = 235.0 * x / (kPhotoWidth - 1);
            const double up = 235.0 * y / (kPhotoHeight - 1);
            std::uint8_t* pixel = picture.pixel(x, y);
            pixel[0] = noisy(across);
            pixel[1] = noisy(up);
            pixel[2] = noisy(235 - (across + up) / 2);
        }
    }
    return picture;
}

Bitmap makeRampMask() {
    Bitmap mask = Bitmap::create(kPhotoWidth, kPhotoHeight, 8);
    for (int y = 0; y < kPhotoHeight; ++y) {
        // Column 3000 gets 765000 / 5999 = 127.
        for (int x = 0; x < kPhotoWidth; ++x) *mask.pixel(x, y) = std::uint8_t(x * 255 / (kPhotoWidth - 1));
    }
    return mask;
}

}  // namespace

const Bitmap& photo() {
    static const Bitmap picture = makePhoto();
    return picture;
}

const Bitmap& rampMask() {
    static const Bitmap mask = makeRampMask();
    return mask;
}

}  // namespace kv::bench
