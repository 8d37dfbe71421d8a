#pragma once

#include "mem/ref_counted.h"
#include "picture/convert.h"
#include "picture/resample.h"

namespace kv {

/// Fills a whole bitmap of the kind with a colour; `palette` counts for 8-bit colour only.
void fillBits(const BitmapDesc& bitmap, PicKind kind, Color color, const Palette& palette = {});

/// A copy of an 8- or 24-bit layer with margins cut away, or added as `fillBits` would fill them.
[[nodiscard]] Bitmap borderedCopy(const BitmapDesc& layer, const Borders& borders, PicKind kind, Color margin,
                                  const Palette& palette = {});

/// A picture without a window: an image with its kind and palette, and perhaps a mask.
///
/// Pictures may share their pixels with each other and with windows. Only `paste` writes into them; every
/// other change makes new layers first, so one that fails leaves the picture as it was.
class Picture : public virtual RefCounted {
public:
    enum class Layers { Image, ImageAndMask };
    enum class Pixels { Shared, Copied };

    Picture() = default;
    /// Zeroed pixels with the kind's default palette. The sides are limited to 1 to `kMaxPictureSide`. The
    /// picture is not valid when memory runs out.
    Picture(Size size, PicKind kind, Layers layers = Layers::Image);
    /// Shares the layers. The palette counts for 8-bit colour only.
    Picture(Bitmap image, Bitmap mask, PicKind kind, const Palette& palette);

    /// The clone is not valid when memory runs out.
    [[nodiscard]] Ref<Picture> clone(Pixels pixels) const;

    bool isValid() const { return image_ && kind_ != PicKind::None; }
    bool hasMask() const { return isValid() && mask_; }
    bool isEditable() const { return isValid() && kv::isEditable(kind_); }
    Size size() const { return isValid() ? image_.size() : Size{}; }
    int width() const { return size().width; }
    int height() const { return size().height; }
    PicKind kind() const { return kind_; }
    const Palette& palette() const { return palette_; }
    const Bitmap& image() const { return image_; }
    const Bitmap& mask() const { return mask_; }

    /// Gives the picture a new mask that protects nothing.
    [[nodiscard]] bool createMask();

    /// Copies the other picture to `corner`, cut to this one. Both have 8 or 24 bits. Fails only when this
    /// picture needs a mask and cannot get one.
    [[nodiscard]] bool paste(const Picture& other, Point corner, Layers layers = Layers::Image);

    /// A change of kind drops the mask.
    [[nodiscard]] bool convertKind(PicKind target, BlackWhiteRule rule = {});

    /// For editable pictures only.
    [[nodiscard]] bool scale(Size size);

    /// `maskBackground` fills the corners that the turned mask leaves uncovered.
    [[nodiscard]] bool rotate(int degrees, Color background, std::uint8_t maskBackground = kUnprotected);

    /// Adds or cuts margins evenly, the odd pixel at the right and the top; added ones are fully protected.
    /// Refuses the present size, and black/white pictures.
    [[nodiscard]] bool resizeCanvas(Size size, Color background);

private:
    template <typename MakeImage, typename MakeMask>
    bool replaceLayers(MakeImage makeImage, MakeMask makeMask);

    Bitmap image_;
    Bitmap mask_;
    PicKind kind_ = PicKind::None;
    Palette palette_;
};

}  // namespace kv
