/*
 * Paints a brush tip as gray levels over a freshly filled square bitmap. Shape and preview share
 * one calculation, a lightness that grows in a straight line from the centre to the rim; the 8-bit
 * shape stores its complement. Sizes up to `kLargestDot` skip the distances and are filled as a
 * block.
 */
#include "picture/brush_shape.h"

#include <cmath>

#include "picture/pixel_runs.h"
#include "picture/raster.h"

namespace kv {
namespace {

constexpr Color kPreviewBackground = Color::rgb(0, 0, 255);
/// Up to this size a brush is a plain block of pixels, whatever its form and gradient.
constexpr int kLargestDot = 2;

double distanceFromCentre(BrushForm form, double dx, double dy) {
    if (form == BrushForm::Circle) return std::sqrt(dx * dx + dy * dy);
    // The larger of the two offsets gives a square outline.
    return std::max(std::abs(int(dx)), std::abs(int(dy)));
}

}  // namespace

void renderShape(const BitmapDesc& target, const BrushParams& brush) {
    if (!target.hasBytePixels() || target.width != target.height) return;
    const bool isPreview = target.channels() == 3;
    fillColor(isPreview ? kPreviewBackground : kBlack, {}, target, target.bounds());

    // Lightness is the opposite of strength: 0 paints fully, 255 not at all.
    const double centreLightness = 255 - 2.55 * brush.opacity;
    const int size = std::max(brush.size, 1);
    if (size <= kLargestDot) {
        const Color level = Color::gray(int(isPreview ? centreLightness : 255 - centreLightness));
        fillColor(level, {}, target, Rect::at({target.width / 2, target.height / 2}, {size, size}));
        return;
    }

    const double radius = 0.5 * size;
    // Lightness gained per pixel of distance. Size 10, opacity 100 and gradient 50 give about
    // 25.5, so about half the strength is left at the rim, 5 pixels out.
    const double slope = brush.gradient * 0.01 * (255 - centreLightness) / radius;
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            const double distance =
                distanceFromCentre(brush.form, x - 0.5 * target.width, y - 0.5 * target.height);
            // Pixels beyond the rim keep the background filled in above.
            if (distance > radius) continue;
            const int lightness = int(std::min(255.0, centreLightness + slope * distance));
            storeColor(target.pixel(x, y), target.channels(),
                       Color::gray(isPreview ? lightness : 255 - lightness));
        }
    }
}

}  // namespace kv
