#pragma once

#include "ui/controls/bitmap_control.h"

namespace kv {

/// Shows what an operation does to a section of a picture, scaled to fit. The user drags the section across
/// the picture; it shows unprocessed meanwhile. Every step costs the control's pixels, not the picture's.
class SectionPreview : public BitmapControl {
public:
    /// Starts with the whole picture, which has 8 or 24 bits. Without one the preview stays black.
    SectionPreview(const Window& placeholder, int id, Bitmap picture);

    /// Shows the same section of another layer of the same size.
    void setPicture(Bitmap picture);
    const Rect& section() const { return section_; }
    /// The picture's point under a point that a listener was given; it may lie outside the picture.
    Point toPictureCoords(Point point) const;

    void zoomIn();
    void zoomOut();
    void zoomToActualSize();

    /// Applies the operation to a 24-bit copy of the section, in place. Call `invalidate` when it changes.
    std::function<void(const BitmapDesc&)> onProcess;

private:
    void draw(const BitmapDesc& bitmap) override;
    void wmButton1Down(const ButtonDown& press) override;
    void wmMouseMove(const MouseMove& move) override;

    bool isShowing() const { return picture_ && !bitmapBounds().empty(); }
    /// Where the section lies in the control's bitmap.
    Rect shownArea() const;
    /// Picture pixels to one pixel of the control.
    double scale() const;
    /// A section of the control's shape.
    Size sizeOfWidth(int width) const;
    Size sizeAtScale(double scale) const;
    void resizeSection(Size size);
    /// Moves the section into the picture, and cuts what is still outside.
    void placeSection(Point corner, Size size);

    Bitmap picture_;
    Rect section_;
    Bitmap scaled_;
    bool dragging_ = false;
};

}  // namespace kv
