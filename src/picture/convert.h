#pragma once

#include "picture/bitmap.h"
#include "picture/palette.h"

namespace kv {

/// Gray values below this are black wherever the user's threshold does not apply.
constexpr std::uint8_t kMidGray = 128;

// Each converter fills an existing target. It refuses bitmaps that are missing, differ in size or have other
// depths than its name says.

bool convert24ToGray(const BitmapDesc& source, const BitmapDesc& target);
bool convert1ToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette);
bool convert1To24(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette);
/// A pixel turns black when its gray value is below the threshold.
bool convert8To1(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette,
                 std::uint8_t threshold);
bool convert24To1(const BitmapDesc& source, const BitmapDesc& target, std::uint8_t threshold);
/// A byte beyond the palette's count stands for its own gray.
bool convert8To24(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette);
/// A byte beyond the palette's count stays as it is. The target may be the source.
bool convertPaletteToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette);

/// The gray values of an image of any depth, as it is shown: a byte beyond the palette's count is black.
bool convertToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette);

/// How a conversion to black/white decides.
struct BlackWhiteRule {
    /// For colour pictures; gray ones always divide at `kMidGray`.
    std::uint8_t threshold = kMidGray;
    /// Error diffusion in place of a threshold.
    bool diffuse = false;
};

struct ConvertedImage {
    Bitmap image;
    Palette palette;
};

/// A new image of the target kind with the palette that belongs to it; for the same kind, a copy. `palette`
/// counts for 8-bit colour only. There is no image when memory runs out or a kind does not fit.
[[nodiscard]] ConvertedImage convertImage(const BitmapDesc& image, PicKind kind, const Palette& palette,
                                          PicKind target, BlackWhiteRule rule = {});

/// A colour as a picture of the kind stores it: for 1 and 8 bits, the gray value or the nearest palette index
/// in every channel.
Color colorInKind(Color color, PicKind kind, const Palette& palette);

/// Turns every byte b into 255 − b. Refuses a bitmap that does not have 8 bits.
bool invertRect8(const BitmapDesc& bitmap);

}  // namespace kv
