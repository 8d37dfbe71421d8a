/*
 * Cuts a section out of a picture, scales it to fit the control and lets a client process the
 * scaled copy. `section_` is in picture pixels, while `shownArea` and `scale` are derived from it
 * and the control's size on each call. Zooming computes a new size and keeps the centre; dragging
 * keeps the size and moves the corner. Both go through `placeSection`, which keeps the section
 * inside the picture and asks for a repaint.
 */
#include "ui/controls/section_preview.h"

#include "picture/raster.h"
#include "picture/zoom.h"
#include "platform/message_loop.h"

namespace kv {
namespace {

// `shownArea` and `scale` divide by such sizes, so none may become zero.
Size atLeastOnePixel(int width, int height) {
    return {std::max(width, 1), std::max(height, 1)};
}

Size withoutLastRowAndColumn(Size size) {
    return atLeastOnePixel(size.width - 1, size.height - 1);
}

/// The next scale of the row ... 3, 2, 1, 1/2, 1/3 ...
double nearerScale(double scale) {
    // Scales need not lie on the row: 2.6 rounds to 3 and gives 2, 1.05 counts as 1 and gives 1/2,
    // and 1/2 gives 1/3. At 1.2 the subtraction gives 0, which `max` lifts to 1.
    constexpr double kAlmostOne = 1.1;
    if (scale < 1) return 1.0 / (int(1 / scale + 0.5) + 1);
    if (scale <= kAlmostOne) return 0.5;
    return std::max(int(scale + 0.5) - 1, 1);
}

// The way back: 1/3 gives 1/2, 1/2 gives 1, and 1 gives 2.
double fartherScale(double scale) {
    return scale < 1 ? 1.0 / std::max(int(1 / scale) - 1, 1) : int(scale + 0.5) + 1;
}

}  // namespace

SectionPreview::SectionPreview(const Window& placeholder, int id, Bitmap picture)
    : BitmapControl(placeholder, id),
      picture_(std::move(picture)),
      section_(Rect::at({}, withoutLastRowAndColumn(picture_.size()))) {
    setBorderColors(kSunkenBorder);
}

void SectionPreview::setPicture(Bitmap picture) {
    picture_ = std::move(picture);
    invalidate();
}

// At scale 2, a point 10 pixels into the shown area lies 20 picture pixels from the section's
// corner.
Point SectionPreview::toPictureCoords(Point point) const {
    const Point offset = point - shownArea().corner();
    return {int(section_.left + offset.x * scale()), int(section_.bottom + offset.y * scale())};
}

void SectionPreview::zoomIn() {
    if (isShowing()) resizeSection(sizeAtScale(nearerScale(scale())));
}

void SectionPreview::zoomOut() {
    if (!isShowing()) return;
    // Far inside, a whole step of the scale is less than a pixel of the picture.
    const Size size = sizeOfWidth(std::max(sizeAtScale(fartherScale(scale())).width, section_.width() + 1));
    // Once either side outgrows the picture, the section becomes the whole picture and takes its
    // shape instead of the control's.
    resizeSection(size.width > picture_.width || size.height > picture_.height ? picture_.size() : size);
}

void SectionPreview::zoomToActualSize() {
    if (isShowing()) resizeSection(sizeAtScale(1));
}

void SectionPreview::draw(const BitmapDesc& bitmap) {
    fillColor(kBlack, {}, bitmap, bitmap.bounds());
    const Rect area = shownArea();
    const Size size = withoutLastRowAndColumn(area.size());
    // The buffer is kept between repaints and made anew only when the shown size changes.
    if (scaled_.size() != size) scaled_ = Bitmap::create(size.width, size.height, 24);
    if (!scaleRect(picture_, section_, scaled_, scaled_.bounds())) return;
    // `scaled_` is filled from the picture on each repaint, so the operation neither adds up nor
    // touches the picture.
    if (onProcess && !dragging_) onProcess(scaled_);
    blitMasked(scaled_, {}, scaled_.bounds(), bitmap, area.corner());
}

void SectionPreview::wmButton1Down(const ButtonDown& press) {
    if (!isShowing() || press.keys.ctrl || press.keys.shift) return;
    dragging_ = true;
    const double step = scale();
    Point start = press.point;
    PrivateLoop loop(window());
    while (const auto move = loop.nextDragMove()) {
        const Point point = windowToBitmap(move->point);
        const Point by{int((start.x - point.x) * step), int((start.y - point.y) * step)};
        // `start` stays put until a whole picture pixel has been covered, so slow moves add up. At
        // scale 1/4, four moves of one pixel shift the section by 1.
        if (by == Point{}) continue;
        start = point;
        placeSection(section_.corner() + by, section_.size());
    }
    dragging_ = false;
    // Repaints with `dragging_` off, so that the section shows processed again.
    invalidate();
}

void SectionPreview::wmMouseMove(const MouseMove& move) {
    if (picture_) window().setPointer(move.keys.ctrl ? Pointer::PickColor : Pointer::Move);
}

// The largest area of the section's shape, centred. In a control of 200 by 100, a section of 100
// by 100 fills 100 by 100 at (50, 0), and one of 400 by 100 fills 200 by 50 at (0, 25).
Rect SectionPreview::shownArea() const {
    const auto [width, height] = bitmapBounds().size();
    const double ratio = double(section_.width()) / section_.height();
    const int fullHeightWidth = int(height * ratio);
    const Size size = fullHeightWidth <= width ? atLeastOnePixel(fullHeightWidth, height)
                                               : atLeastOnePixel(width, int(width / ratio));
    return Rect::at({(width - size.width) / 2, (height - size.height) / 2}, size);
}

double SectionPreview::scale() const {
    return double(section_.width()) / shownArea().width();
}

Size SectionPreview::sizeOfWidth(int width) const {
    const double ratio = double(bitmapBounds().width()) / bitmapBounds().height();
    return atLeastOnePixel(width, int(width / ratio));
}

Size SectionPreview::sizeAtScale(double scale) const {
    return sizeOfWidth(int(bitmapBounds().width() * scale));
}

void SectionPreview::resizeSection(Size size) {
    const Point centre = section_.corner() + Point{section_.width() / 2, section_.height() / 2};
    placeSection(centre - Point{size.width / 2, size.height / 2}, size);
}

void SectionPreview::placeSection(Point corner, Size size) {
    // In a picture 100 wide, a section 40 wide asked for at 80 lands at 60. One 120 wide starts at
    // 0, and the intersection cuts it to 100.
    const Point inside{std::max(std::min(corner.x, picture_.width - size.width), 0),
                       std::max(std::min(corner.y, picture_.height - size.height), 0)};
    section_ = Rect::at(inside, size).intersected(picture_.bounds());
    invalidate();
}

}  // namespace kv
