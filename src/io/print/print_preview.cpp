/*
 * Draws the page with the picture on it and lets the mouse drag the picture. A left press on the
 * picture starts drag_, each move passes through it into the dialog's layout and then calls
 * dragged_, and the release ends it. Painting uses the drag's own rectangle while there is one,
 * and otherwise works it out from the layout.
 */
#include "io/print/print_preview.h"

#include "picture/gamma.h"
#include "picture/resample.h"
#include "platform/desktop.h"
#include "ui/display.h"

namespace kv {
namespace {

constexpr Color kBoxColor = Color::rgb(0, 0, 255);
constexpr Color kPageOutline = Color::gray(160);

/// Where a part of a picture lands when the whole is stretched to `target`.
Rect stretchedPart(const Rect& part, Size whole, const Rect& target) {
    // The 64-bit parameter keeps the product from overflowing. In a picture 4000 wide stretched to
    // 100, the part from 1000 to 3000 lands at 25 to 75, counted from the target's corner.
    const auto across = [&](std::int64_t x) { return int(x * target.width() / whole.width); };
    const auto up = [&](std::int64_t y) { return int(y * target.height() / whole.height); };
    return Rect{across(part.left), up(part.bottom), across(part.right), up(part.top)}.moved(target.corner());
}

}  // namespace

PrintPreview::PrintPreview(const Window& placeholder, int id, const PictureContent& content,
                           PrintLayout& layout, std::function<void()> dragged)
    : canvas_(Canvas::createIn(placeholder, id)),
      content_(content),
      layout_(layout),
      dragged_(std::move(dragged)) {
    // The handler keeps a pointer to this object, so the object must stay where it was built until
    // the destructor destroys the canvas.
    canvas_.setHandler([this](const Message& message) {
        match(
            message, [&](const Paint&) { paint(); }, [&](const ButtonDown& press) { onButtonDown(press); },
            [&](const MouseMove& move) { onMouseMove(move); },
            [&](const ButtonUp& release) {
                if (release.button == MouseButton::Left) endDrag();
            });
    });
}

PrintPreview::~PrintPreview() {
    canvas_.destroy();
}

void PrintPreview::show(const Appearance& appearance) {
    appearance_ = appearance;
    canvas_.invalidate();
}

// Worked out afresh on each call, so a new page format or orientation shows at once. The two
// pixels taken off leave room for the outline around the page.
PreviewGeometry PrintPreview::geometry() const {
    const auto [width, height] = canvas_.size();
    const int side = std::min(width, height) - 2;
    return {layout_, Rect::at({(width - side) / 2, (height - side) / 2}, {side, side})};
}

void PrintPreview::onButtonDown(const ButtonDown& press) {
    if (press.button != MouseButton::Left) return;
    const Rect rect = geometry().pictureRect(layout_);
    if (const auto handle = previewHitTest(press.point, rect))
        drag_.emplace(geometry(), rect, *handle, press.point);
}

void PrintPreview::onMouseMove(const MouseMove& move) {
    // The release may have been lost to a message box.
    if (!move.keys.button1) endDrag();
    if (!drag_)
        return canvas_.setPointer(pointerFor(previewHitTest(move.point, geometry().pictureRect(layout_))));

    drag_->moveTo(move.point, layout_);
    // Asked after the move, since dragging an edge past the opposite one changes the handle.
    canvas_.setPointer(pointerFor(drag_->handle()));
    canvas_.invalidate();
    // Comes last, so that the dialog shows the layout as the drag has left it.
    dragged_();
}

void PrintPreview::endDrag() {
    if (!drag_) return;
    drag_.reset();
    canvas_.setPointer(Pointer::Arrow);
    // Brings the picture back in place of the plain box shown during the drag.
    canvas_.invalidate();
}

void PrintPreview::paint() const {
    const Rect page = geometry().page;
    canvas_.fill(Rect::at({}, canvas_.size()), dialogBackground());
    canvas_.drawBorder(page.grown(1), kPageOutline);
    canvas_.fill(page, kWhite);

    // Going through the layout truncates twice and could lose a pixel: at a scale of 2.5, 3 pixels
    // become 7 milli-pels and then 2 pixels.
    Rect rect = drag_ ? drag_->rect() : geometry().pictureRect(layout_);
    // However small the picture is, it can be found.
    rect = Rect::at(rect.corner(), {std::max(rect.width(), 1), std::max(rect.height(), 1)});
    // What the smaller area inside does not cover stays as a black frame.
    canvas_.fill(rect.intersected(page), kBlack);
    const Rect inside = rect.grown(-1).intersected(page);
    if (appearance_.showPicture && !drag_) {
        drawPreviewPicture(rect, inside);
    } else {
        canvas_.fill(inside, kBoxColor);
    }
}

void PrintPreview::drawPreviewPicture(const Rect& rect, const Rect& clip) const {
    const Bitmap& picture = content_.picture;
    if (!isEditable(content_.kind))
        return canvas_.drawStretched(viewOf(picture, content_.palette), rect, clip);

    // Only what shows is resampled, and never enlarged, so no zoom needs more memory than the preview has.
    const Rect part = visibleSource(picture.size(), rect, clip);
    const Rect target = stretchedPart(part, picture.size(), rect);
    // A picture of 6000 by 4000 shown at 150 by 100 is reduced to that size; if just 30 by 20 of
    // its pixels show there, 30 by 20 are enough and drawStretched() enlarges them.
    const Bitmap reduced = Bitmap::create(std::min(part.width(), target.width()),
                                          std::min(part.height(), target.height()), picture.bitsPerPixel);
    // Points into the picture without copying it, so the rows keep the whole picture's length in
    // bytes.
    const BitmapDesc source{picture.pixel(part.left, part.bottom), part.width(), part.height(),
                            picture.bytesPerRow, picture.bitsPerPixel};
    // On failure the area stays black, as paint() has filled it.
    if (!resampleBitmap(source, reduced)) return;
    applyGammaToBitmap(appearance_.gamma, reduced);
    canvas_.drawStretched(viewOf(reduced, content_.palette), target, clip);
}

}  // namespace kv
