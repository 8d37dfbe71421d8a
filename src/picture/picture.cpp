/*
 * Creates, copies and edits pictures by building whole new layers and swapping them in. Scaling,
 * turning, resizing the canvas and copying pixels all go through `replaceLayers`, which takes one
 * maker for the image and one for the mask, so the two layers change together or not at all. An
 * empty bitmap is the sign of failure throughout, and a picture without an image counts as not
 * valid.
 */
#include "picture/picture.h"

#include "picture/raster.h"
#include "picture/rotate.h"

namespace kv {
namespace {

// A side of 0 or less becomes 1, so a size that went through here is never empty.
Size limited(Size size) {
    return {std::clamp(size.width, 1, kMaxPictureSide), std::clamp(size.height, 1, kMaxPictureSide)};
}

Bitmap resampled(const BitmapDesc& layer, Size size) {
    Bitmap result = Bitmap::create(size.width, size.height, layer.bitsPerPixel, Init::Undefined);
    if (!resampleBitmap(layer, result)) return {};
    return result;
}

}  // namespace

// For the 8-bit kinds the red channel of the converted colour is the byte to store. 24-bit pixels
// take the colour itself.
void fillBits(const BitmapDesc& bitmap, PicKind kind, Color color, const Palette& palette) {
    const std::uint8_t value = colorInKind(color, kind, palette).red;
    switch (kind) {
        case PicKind::None: return;
        // Unlike a conversion, a fill makes the middle gray itself black.
        case PicKind::BlackWhite: return fillBytes(bitmap, value <= kMidGray ? 0xFF : 0);
        case PicKind::Gray8:
        case PicKind::Color8: return fillBytes(bitmap, value);
        case PicKind::Color24: fillColor(color, {}, bitmap, bitmap.bounds());
    }
}

Bitmap borderedCopy(const BitmapDesc& layer, const Borders& borders, PicKind kind, Color margin,
                    const Palette& palette) {
    Bitmap result =
        Bitmap::create(layer.width + borders.west + borders.east,
                       layer.height + borders.south + borders.north, layer.bitsPerPixel, Init::Undefined);
    // The fill covers the whole result and the copy then overwrites what the layer reaches; the
    // other way round it would wipe the layer.
    fillBits(result, kind, margin, palette);
    copyWithBorders(layer, result, borders);
    return result;
}

Picture::Picture(Size size, PicKind kind, Layers layers) : kind_(kind), palette_(Palette::defaultFor(kind)) {
    if (bitsPerPixelOf(kind) == 0) return;
    size = limited(size);
    image_ = Bitmap::create(size.width, size.height, bitsPerPixelOf(kind));
    // `createMask` takes its size from the image, so the image has to exist first. Without the
    // wanted mask the image is dropped too, which makes the picture not valid.
    if (layers == Layers::ImageAndMask && !createMask()) image_ = {};
}

Picture::Picture(Bitmap image, Bitmap mask, PicKind kind, const Palette& palette)
    : image_(std::move(image)),
      mask_(std::move(mask)),
      kind_(kind),
      palette_(kind == PicKind::Color8 ? palette : Palette::defaultFor(kind)) {}

// The makers read the present layers, so these stay in place until both new ones exist. `makeMask`
// runs only if there is a mask to replace.
template <typename MakeImage, typename MakeMask>
bool Picture::replaceLayers(MakeImage makeImage, MakeMask makeMask) {
    if (!isValid()) return false;
    Bitmap image = makeImage();
    if (!image) return false;
    Bitmap mask = mask_ ? makeMask() : Bitmap();
    if (mask_ && !mask) return false;
    image_ = std::move(image);
    mask_ = std::move(mask);
    return true;
}

Ref<Picture> Picture::clone(Pixels pixels) const {
    auto copy = Ref<Picture>::make(image_, mask_, kind_, palette_);
    if (pixels == Pixels::Shared) return copy;
    // The copy starts out sharing both layers and then swaps in its own. If that fails, an empty
    // picture is returned and not the sharing one, because a later `paste` would write into the
    // common pixels.
    const bool copied = copy->replaceLayers([&] { return image_.clone(); }, [&] { return mask_.clone(); });
    return copied ? copy : Ref<Picture>::make();
}

bool Picture::createMask() {
    Bitmap mask = Bitmap::filled(size(), kUnprotected);
    if (!mask) return false;
    mask_ = std::move(mask);
    return true;
}

bool Picture::paste(const Picture& other, Point corner, Layers layers) {
    if (layers == Layers::ImageAndMask && other.hasMask()) {
        // Comes before any pixel is written, so a failure leaves the picture untouched.
        if (!mask_ && !createMask()) return false;
        blitMasked(other.mask_, {}, other.mask_.bounds(), mask_, corner);
    }
    blitMasked(other.image_, {}, other.image_.bounds(), image_, corner);
    return true;
}

bool Picture::convertKind(PicKind target, BlackWhiteRule rule) {
    if (!isValid()) return false;
    // The present kind is no change, so the mask survives here.
    if (target == kind_) return true;
    ConvertedImage converted = convertImage(image_, kind_, palette_, target, rule);
    if (!converted.image) return false;
    image_ = std::move(converted.image);
    mask_ = {};
    kind_ = target;
    palette_ = converted.palette;
    return true;
}

bool Picture::scale(Size size) {
    if (!isEditable()) return false;
    // Limited before the comparison, so a request beyond the limits can turn out to be the present
    // size.
    size = limited(size);
    if (size == image_.size()) return true;
    return replaceLayers([&] { return resampled(image_, size); }, [&] { return resampled(mask_, size); });
}

bool Picture::rotate(int degrees, Color background, std::uint8_t maskBackground) {
    return replaceLayers(
        [&] { return rotateBitmap(image_, degrees, colorInKind(background, kind_, palette_)); },
        [&] { return rotateBitmap(mask_, degrees, Color::gray(maskBackground)); });
}

bool Picture::resizeCanvas(Size size, Color background) {
    size = limited(size);
    if (!image_.hasBytePixels() || size == image_.size()) return false;
    const int wider = size.width - image_.width;
    const int higher = size.height - image_.height;
    // Growing by 3 adds 1 at the south and 2 at the north. Division truncates towards 0, so
    // shrinking by 3 cuts 1 and 2 at the same sides.
    const Borders borders{
        .north = higher - higher / 2, .west = wider / 2, .south = higher / 2, .east = wider - wider / 2};
    return replaceLayers([&] { return borderedCopy(image_, borders, kind_, background, palette_); },
                         [&] { return borderedCopy(mask_, borders, PicKind::Gray8, kBlack); });
}

}  // namespace kv
