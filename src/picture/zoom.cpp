/*
 * Draws a picture and its mask onto a display bitmap, enlarged or reduced by a whole factor, and
 * scales rectangles freely by nearest pixel. Both zoom functions describe their job as a `Mapping`
 * and share `render`, which checks everything, clips to the display and then works row by row in
 * short runs. For each run a `Compositor` fetches the source pixels and blends in the mask colour;
 * when enlarging, the result is then repeated.
 */
#include "picture/zoom.h"

#include <cstring>
#include <limits>

#include "picture/bit_row.h"
#include "picture/pixel_runs.h"
#include "picture/raster.h"

namespace kv {
namespace {

constexpr int kLeastMaskIntensity = 20;
constexpr int kMostMaskIntensity = 100;

template <int Channels>
void pickPixels(const std::uint8_t* from, std::int64_t step, std::uint8_t* to, int count) {
    // One move of four bytes is faster than two smaller ones. The last pixel has no byte to spare.
    constexpr int kMoved = Channels == 3 ? 4 : 1;
    // A four-byte move spills one byte into the next target pixel, which the following move
    // overwrites. `count` must be at least 1, as the last pixel is copied in any case.
    for (int i = 1; i < count; ++i, from += step * Channels, to += Channels) std::memcpy(to, from, kMoved);
    std::memcpy(to, from, Channels);
}

/// Every `step`-th pixel of a row from `first` on, in the layer's own depth; a bit becomes a byte.
void pickRun(const BitmapDesc& layer, Point first, int step, std::uint8_t* to, int count) {
    if (layer.bitsPerPixel == 1) {
        const std::uint8_t* row = layer.row(first.y);
        for (int i = 0; i < count; ++i) to[i] = bitAt(row, first.x + i * step);
    } else if (step == 1) {
        std::memcpy(to, layer.pixel(first.x, first.y), std::size_t(count) * layer.channels());
    } else {
        withChannels(layer, [&](auto channels) {
            pickPixels<channels>(layer.pixel(first.x, first.y), step, to, count);
        });
    }
}

/// Makes display pixels out of the picture and the mask.
class Compositor {
public:
    // Leaving early keeps `mask_` empty, so `compose` shows the picture alone. That happens on
    // displays without three channels and for a mask that does not belong to the picture.
    Compositor(const ShownLayers& layers, const BitmapDesc& display)
        : picture_(layers.picture), channels_(display.channels()) {
        if (channels_ != 3 || !layers.mask.isMaskFor(picture_ ? picture_ : layers.mask)) return;
        mask_ = layers.mask;
        const int percent = std::clamp(layers.maskIntensity, kLeastMaskIntensity, kMostMaskIntensity);
        // Without a picture the mask gets full strength. Over one, an intensity of 5 is raised to
        // 20 and gives 0.2.
        const double strength = picture_ ? percent * 0.01 : 1;
        // The weight falls as the mask value rises and is 0 at `kUnprotected`.
        for (int value = 0; value <= kUnprotected; ++value)
            tintWeights_[value] = std::uint8_t(strength * (kUnprotected - value));
        fillPixels(tint_.data(), kRunLength, channels_, layers.maskColor);
    }

    bool showsAnything() const { return picture_ || mask_; }
    // An 8-bit picture goes onto either kind of display, a 24-bit one needs three channels and a
    // 1-bit one a single channel.
    bool suitsDisplay() const {
        return !picture_ || picture_.bitsPerPixel == 8 || picture_.bitsPerPixel == (channels_ == 3 ? 24 : 1);
    }
    Rect bounds() const { return (picture_ ? picture_ : mask_).bounds(); }

    /// One display pixel for every `step`-th source pixel from `first` on.
    void compose(Point first, int step, std::uint8_t* pixels, int count) const {
        // Serves first for gray pixels and then for mask weights. `count` may not exceed
        // `kRunLength`, the number of pixels in `tint_`.
        WeightRun bytes;
        if (!picture_) {
            fillPixels(pixels, count, channels_, kWhite);
        } else if (picture_.channels() == 1 && channels_ == 3) {
            pickRun(picture_, first, step, bytes.data(), count);
            grayToColor(bytes.data(), pixels, count);
        } else {
            pickRun(picture_, first, step, pixels, count);
        }
        if (!mask_) return;
        pickRun(mask_, first, step, bytes.data(), count);
        lookUpBytes(tintWeights_, bytes.data(), bytes.data(), count);
        blendRun(pixels, tint_.data(), bytes.data(), count, channels_);
    }

private:
    BitmapDesc picture_;
    BitmapDesc mask_;
    int channels_;
    LookupTable tintWeights_;
    PixelRun tint_;
};

/// Writes `count` pixels, each source pixel `factor` times but for the first `skipped` copies of the first.
template <int Channels>
void repeatPixels(const std::uint8_t* from, int factor, int skipped, std::uint8_t* to, int count) {
    // With factor 3 and one copy skipped, the source pixels A, B fill five places as A A B B B.
    for (int left = factor - skipped; count > 0; --count, to += Channels) {
        std::memcpy(to, from, Channels);
        if (--left > 0) continue;
        left = factor;
        from += Channels;
    }
}

/// Where a display pixel comes from. One of the two factors is 1.
struct Mapping {
    Rect from;
    Rect to;
    int repeat = 1;
    int step = 1;

    // The zoomed sizes must match exactly: at step 4, 100 source pixels need 25 shown ones, and
    // 101 fit no size. Edges are subtracted in 64 bits, since their difference may exceed an
    // `int`.
    bool sizesAgree() const {
        const auto agree = [this](std::int64_t source, std::int64_t shown) {
            return source * repeat == shown * step &&
                   std::max(source, shown) <= std::numeric_limits<int>::max();
        };
        return agree(std::int64_t{from.right} - from.left, std::int64_t{to.right} - to.left) &&
               agree(std::int64_t{from.top} - from.bottom, std::int64_t{to.top} - to.bottom);
    }

    // For offset 7, repeat 3 leads to source offset 2 and step 4 to 28. `shown` must not lie left
    // of or below `to`, as the division truncates toward zero and would map offset -1 to 0.
    Point sourceOf(Point shown) const {
        const Point offset = shown - to.corner();
        return from.corner() + Point{offset.x / repeat * step, offset.y / repeat * step};
    }
};

void renderRun(const Compositor& compositor, const Mapping& mapping, const BitmapDesc& display, Point at,
               int count) {
    std::uint8_t* pixels = display.pixel(at.x, at.y);
    const Point first = mapping.sourceOf(at);
    if (mapping.repeat == 1) {
        compositor.compose(first, mapping.step, pixels, count);
        return;
    }
    PixelRun single;
    // Composes only the source pixels this run touches. With repeat 4, a start at offset 6 and 10
    // pixels, these are pixels 1 to 3; two copies of the first are skipped, leaving 2 + 4 + 4.
    compositor.compose(first, 1, single.data(), mapping.sourceOf(at + Point{count - 1, 0}).x - first.x + 1);
    const int skipped = (at.x - mapping.to.left) % mapping.repeat;
    withChannels(display, [&](auto channels) {
        repeatPixels<channels>(single.data(), mapping.repeat, skipped, pixels, count);
    });
}

bool render(const ShownLayers& layers, const Mapping& mapping, const BitmapDesc& display) {
    if (!display.hasBytePixels()) return false;
    const Compositor compositor(layers, display);
    if (!compositor.showsAnything()) return fillMasked(kWhite, {}, display, mapping.to);
    if (!compositor.suitsDisplay() || !mapping.sizesAgree()) return false;

    const Rect area = mapping.to.intersected(display.bounds());
    if (area.empty()) return true;
    // Source positions only grow with display positions, so checking two opposite corners covers
    // the whole area, before any pixel is written.
    if (!compositor.bounds().contains(mapping.sourceOf(area.corner())) ||
        !compositor.bounds().contains(mapping.sourceOf({area.right - 1, area.top - 1})))
        return false;

    for (int y = area.bottom; y < area.top; ++y) {
        // Rows that repeat the same source row are copied from the one before. The first row is
        // always composed, because clipping may start the area in the middle of a repeated block.
        if (y > area.bottom && (y - mapping.to.bottom) % mapping.repeat != 0) {
            std::memcpy(display.pixel(area.left, y), display.pixel(area.left, y - 1),
                        std::size_t(area.width()) * display.channels());
            continue;
        }
        forEachRun(area.width(), [&](int offset, int count) {
            renderRun(compositor, mapping, display, {area.left + offset, y}, count);
        });
    }
    return true;
}

// The rectangle must fit completely; nothing is clipped. Refusing empty ones also keeps
// `scaleRect` from dividing by zero.
bool liesInside(const Rect& rect, const BitmapDesc& layer) {
    return layer.hasBytePixels() && !rect.empty() && rect.intersected(layer.bounds()) == rect;
}

}  // namespace

bool renderEnlargedWithMask(const ShownLayers& layers, const Rect& from, const BitmapDesc& display,
                            const Rect& to, int factor) {
    return factor >= 1 && render(layers, {.from = from, .to = to, .repeat = factor}, display);
}

bool renderReducedWithMask(const ShownLayers& layers, const Rect& from, const BitmapDesc& display,
                           const Rect& to, int factor) {
    // Factor 1 is refused here; `renderEnlargedWithMask` accepts it.
    return factor >= 2 && render(layers, {.from = from, .to = to, .step = factor}, display);
}

bool scaleRect(const BitmapDesc& source, const Rect& from, const BitmapDesc& destination, const Rect& to) {
    if (!liesInside(from, source) || !liesInside(to, destination)) return false;
    const double across = double(from.width()) / to.width();
    const double up = double(from.height()) / to.height();
    for (int y = 0; y < to.height(); ++y) {
        // Truncation picks the source row, and the minimum keeps a product that was rounded up
        // inside the rectangle. Scaling 5 rows to 3 takes rows 0, 1 and 3.
        const int row = from.bottom + std::min(int(y * up), from.height() - 1);
        std::uint8_t* pixel = destination.pixel(to.left, to.bottom + y);
        for (int x = 0; x < to.width(); ++x, pixel += destination.channels()) {
            const int column = from.left + std::min(int(x * across), from.width() - 1);
            // Going through a `Color` lets source and destination differ in their number of
            // channels.
            storeColor(pixel, destination.channels(),
                       loadColor(source.pixel(column, row), source.channels()));
        }
    }
    return true;
}

}  // namespace kv
