/*
 * Converts pictures between 1, 8 and 24 bits per pixel. The converters for a fixed pair of depths
 * go through `convertRows`, which checks both bitmaps and then hands a row function one pair of
 * rows at a time; palettes are resolved into tables before that loop. `convertImage` sits on top:
 * it allocates the target, picks the converter for the pair of kinds and returns the pixels
 * together with the palette they must be read with.
 */
#include "picture/convert.h"

#include <span>

#include "picture/bit_row.h"
#include "picture/dither.h"
#include "picture/pixel_runs.h"
#include "picture/row_kernels.h"

namespace kv {
namespace {

struct Depths {
    int source;
    int target;
};

/// Calls `convertRow(from, to, width)` for every row, unless the two bitmaps do not fit.
template <typename ConvertRow>
bool convertRows(const BitmapDesc& source, const BitmapDesc& target, Depths depths, ConvertRow convertRow) {
    // The row functions do no checks of their own and step through memory by a fixed pixel size,
    // so a wrong size or depth has to be caught here, before the first row is written.
    if (!source || !target || source.size() != target.size()) return false;
    if (source.bitsPerPixel != depths.source || target.bitsPerPixel != depths.target) return false;
    for (int y = 0; y < source.height; ++y) convertRow(source.row(y), target.row(y), source.width);
    return true;
}

// Covers all entries, not just the first `palette.count`, so that any byte can be looked up
// without a range check.
LookupTable grayValues(const Palette& palette) {
    LookupTable grays;
    std::ranges::transform(palette.entries, grays.begin(), [](Color color) { return grayValue(color); });
    return grays;
}

Palette paddedWithGrays(const Palette& palette) {
    Palette padded = Palette::grayRamp();
    // The clamp keeps a negative or too large count from copying outside the entries. With a count
    // of 16, bytes 0 to 15 take the palette's colours, and byte 200 stays gray 200.
    std::copy_n(palette.entries.begin(), std::clamp(palette.count, 0, padded.count), padded.entries.begin());
    return padded;
}

bool convert8ToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    const LookupTable grays = grayValues(palette);
    return convertRows(source, target, {8, 8}, [&](const std::uint8_t* from, std::uint8_t* to, int width) {
        lookUpBytes(grays, from, to, width);
    });
}

bool convertToBlackWhite(const BitmapDesc& source, PicKind kind, const Palette& palette,
                         const BitmapDesc& target, BlackWhiteRule rule) {
    // Diffusion comes first because it replaces the threshold for every kind. Black/white sources
    // do not arrive here: `convertImage` has already returned a copy for them.
    if (rule.diffuse) return convertTo1BitDiffused(source, target, palette);
    if (kind == PicKind::Color24) return convert24To1(source, target, rule.threshold);
    return convert8To1(source, target, palette, kind == PicKind::Gray8 ? kMidGray : rule.threshold);
}

}  // namespace

bool convert24ToGray(const BitmapDesc& source, const BitmapDesc& target) {
    return convertRows(source, target, {24, 8}, colorToGray);
}

bool convert1ToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    const std::array grays{grayValue(palette.entries[0]), grayValue(palette.entries[1])};
    return convertRows(source, target, {1, 8}, [&](const std::uint8_t* from, std::uint8_t* to, int width) {
        for (int x = 0; x < width; ++x) to[x] = grays[bitAt(from, x)];
    });
}

bool convert1To24(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    return convertRows(source, target, {1, 24}, [&](const std::uint8_t* from, std::uint8_t* to, int width) {
        for (int x = 0; x < width; ++x, to += 3) storeColor(to, 3, palette.entries[bitAt(from, x)]);
    });
}

bool convert8To1(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette,
                 std::uint8_t threshold) {
    const LookupTable grays = grayValues(palette);
    return convertRows(source, target, {8, 1}, [&](const std::uint8_t* from, std::uint8_t* to, int width) {
        // A set bit means black. The comparison is strict: threshold 0 makes no pixel black, and
        // 255 leaves only gray 255 white.
        packBits(to, width, [&](int x) { return grays[from[x]] < threshold; });
    });
}

bool convert24To1(const BitmapDesc& source, const BitmapDesc& target, std::uint8_t threshold) {
    return convertRows(source, target, {24, 1}, [&](const std::uint8_t* from, std::uint8_t* to, int width) {
        // Works in short runs so that the grays fit in a small buffer on the stack.
        forEachRun(width, [&](std::int64_t x, int count) {
            std::array<std::uint8_t, kRunLength> grays;
            colorToGray(from + 3 * x, grays.data(), count);
            // `x / 8` finds the right byte only when a run starts at a multiple of 8, so
            // `kRunLength` must stay one. A run starting at pixel 12 would begin in byte 1, which
            // also holds pixels 8 to 11.
            packBits(to + x / 8, count, [&](int i) { return grays[i] < threshold; });
        });
    });
}

bool convert8To24(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    const Palette colors = paddedWithGrays(palette);
    return convertRows(source, target, {8, 24}, [&](const std::uint8_t* from, std::uint8_t* to, int width) {
        for (int x = 0; x < width; ++x, to += 3) storeColor(to, 3, colors.entries[from[x]]);
    });
}

bool convertPaletteToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    // The padding maps bytes beyond the count to their own gray, where `convertToGray8` takes the
    // palette as it is.
    return convert8ToGray8(source, target, paddedWithGrays(palette));
}

bool convertToGray8(const BitmapDesc& source, const BitmapDesc& target, const Palette& palette) {
    switch (source.bitsPerPixel) {
        case 1: return convert1ToGray8(source, target, palette);
        case 8: return convert8ToGray8(source, target, palette);
        // Depths other than 24 also end up here and are refused by `convertRows`.
        default: return convert24ToGray(source, target);
    }
}

ConvertedImage convertImage(const BitmapDesc& image, PicKind kind, const Palette& palette, PicKind target,
                            BlackWhiteRule rule) {
    if (!image || image.bitsPerPixel != bitsPerPixelOf(kind) || bitsPerPixelOf(target) == 0) return {};
    // The caller's palette is dropped for all kinds but 8-bit colour.
    const Palette colors = kind == PicKind::Color8 ? palette : Palette::defaultFor(kind);
    // Gray bytes serve unchanged as 8-bit colour, as long as the gray picture's palette goes with
    // them.
    if (target == kind || (kind == PicKind::Gray8 && target == PicKind::Color8))
        return {Bitmap::copyOf(image), colors};

    // The pixels may start undefined because the conversion below writes each of them.
    ConvertedImage result{Bitmap::create(image.width, image.height, bitsPerPixelOf(target), Init::Undefined),
                          Palette::defaultFor(target)};
    if (!result.image) return {};
    if (target == PicKind::BlackWhite) {
        if (!convertToBlackWhite(image, kind, colors, result.image, rule)) return {};
    } else if (target == PicKind::Color24) {
        (kind == PicKind::BlackWhite ? convert1To24 : convert8To24)(image, result.image, colors);
    } else if (target == PicKind::Color8 && kind == PicKind::Color24) {
        // The result keeps the default palette of the target kind, so that palette has to list its
        // colours in the order of the dither's cube indices.
        ditherRows(image, result.image);
    } else {
        // Left over are gray targets and black/white to 8-bit colour. Both store gray values as
        // bytes, so the palette must be the ramp, also in the second case, where the default was
        // set above.
        convertToGray8(image, result.image, colors);
        result.palette = Palette::grayRamp();
    }
    return result;
}

Color colorInKind(Color color, PicKind kind, const Palette& palette) {
    if (kind == PicKind::Color24) return color;
    return Color::gray(kind == PicKind::Color8 ? nearestPaletteIndex(color, palette) : grayValue(color));
}

bool invertRect8(const BitmapDesc& bitmap) {
    if (!bitmap || bitmap.bitsPerPixel != 8) return false;
    for (int y = 0; y < bitmap.height; ++y) {
        // The span ends at the bitmap's width, so bytes that pad a row are not touched.
        for (std::uint8_t& byte : std::span(bitmap.row(y), bitmap.width)) byte = 255 - byte;
    }
    return true;
}

}  // namespace kv
