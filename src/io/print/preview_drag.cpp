/*
 * Converts between the page and its small preview, finds which part of the picture's rectangle the
 * pointer is on, and carries out a drag. A press is tested with previewHitTest(), whose handle
 * starts a PreviewDrag. Each moveTo() first changes the two spans in preview pixels and then
 * writes the result to the layout in milli-pels. Vertical places grow upwards, so the low end of y
 * is the bottom.
 */
#include "io/print/preview_drag.h"

#include <cstdlib>
#include <utility>

namespace kv {
namespace {

/// Far outside any preview, and far from the limits of an int.
constexpr double kFarthest = 1 << 28;

// The shorter side decides for both axes. From a side of 2 pixels up, this leaves a place between
// the edges where the rectangle can be taken as a whole: with 21 pixels the edges reach to 5 and
// from 16, so 6 to 15 move it.
int toleranceFor(const Rect& rect) {
    const int side = std::min(rect.width(), rect.height());
    if (side > 20) return 5;
    if (side > 10) return 3;
    return side > 3 ? 1 : 0;
}

}  // namespace

PreviewGeometry::PreviewGeometry(const PrintLayout& layout, const Rect& square) {
    const int side = square.width();
    const MilliPels longer = std::max(layout.x.pageSize, layout.y.pageSize);
    scale = double(longer) / side;
    // The longer side is set directly, because dividing it by the scale could truncate to one
    // pixel less. A page of 4960 by 7016 pixels in a square of 200 has a scale of 35080 and
    // becomes 141 by 200.
    const auto fitted = [&](MilliPels length) { return length == longer ? side : toPreview(length); };
    const Size size{fitted(layout.x.pageSize), fitted(layout.y.pageSize)};
    page = Rect::at(square.corner() + Point{(side - size.width) / 2, (side - size.height) / 2}, size);
}

Rect PreviewGeometry::pictureRect(const PrintLayout& layout) const {
    return Rect::at(page.corner() + Point{toPreview(layout.x.position), toPreview(layout.y.position)},
                    {toPreview(layout.x.outputSize), toPreview(layout.y.outputSize)});
}

int PreviewGeometry::toPreview(MilliPels length) const {
    // Clamped before the conversion, since a double outside the range of an int has no defined
    // result. Two such lengths and a page corner still add up within an int.
    return int(std::clamp(double(length) / scale, -kFarthest, kFarthest));
}

std::optional<Handle> previewHitTest(Point point, const Rect& rect) {
    const int tolerance = toleranceFor(rect);
    const Rect reach = rect.grown(tolerance);
    if (point.x < reach.left || point.x > reach.right || point.y < reach.bottom || point.y > reach.top)
        return std::nullopt;

    const auto edgeAt = [&](int place, int low, int high) {
        if (place <= low + tolerance) return Edge::Low;
        return place >= high - tolerance ? Edge::High : Edge::None;
    };
    return Handle{edgeAt(point.x, rect.left, rect.right), edgeAt(point.y, rect.bottom, rect.top)};
}

Pointer pointerFor(std::optional<Handle> handle) {
    if (!handle) return Pointer::Arrow;
    if (handle->x == Edge::None) return handle->y == Edge::None ? Pointer::Move : Pointer::SizeNS;
    if (handle->y == Edge::None) return Pointer::SizeWE;
    // Equal edges are the lower left or the upper right corner.
    return handle->x == handle->y ? Pointer::SizeNESW : Pointer::SizeNWSE;
}

bool PreviewDrag::Span::sortEnds() {
    if (low <= high) return false;
    std::swap(low, high);
    held = held == Edge::Low ? Edge::High : Edge::Low;
    return true;
}

void PreviewDrag::Span::mirror() {
    if (held == Edge::None) return;
    // A negative length puts the held end on the other side of the fixed one: 10 to 30 held at the
    // high end becomes -10 to 10, held at the low end. With a length of 0 the ends would not be
    // out of order and the handle would stay, hence at least 1.
    setLength(-std::max(length(), 1));
    sortEnds();
}

void PreviewDrag::Span::setLength(int length) {
    heldEnd() = held == Edge::Low ? high - length : low + length;
}

PreviewDrag::PreviewDrag(const PreviewGeometry& geometry, const Rect& rect, Handle handle, Point pointer)
    : geometry_(geometry),
      x_{rect.left, rect.right, handle.x},
      y_{rect.bottom, rect.top, handle.y},
      lastPointer_(pointer) {}

void PreviewDrag::moveTo(Point pointer, PrintLayout& layout) {
    const Point delta = pointer - std::exchange(lastPointer_, pointer);
    if (delta == Point{}) return;

    const Point oldCorner = rect().corner();
    const bool moving = handle() == Handle{};
    if (moving) {
        shift(delta);
    } else if (layout.proportional) {
        resizeProportionally(delta, layout);
    } else {
        resizeFreely(pointer, layout);
    }
    // The preview is coarse, so an edge that stays in it keeps its exact place on the page.
    if (moving || x_.low != oldCorner.x)
        layout.x.position = geometry_.fromPreview(x_.low - geometry_.page.left);
    if (moving || y_.low != oldCorner.y)
        layout.y.position = geometry_.fromPreview(y_.low - geometry_.page.bottom);
}

void PreviewDrag::shift(Point delta) {
    x_.low += delta.x;
    x_.high += delta.x;
    y_.low += delta.y;
    y_.high += delta.y;
}

void PreviewDrag::resizeFreely(Point pointer, PrintLayout& layout) {
    const auto follow = [&](Span& span, int place, Axis axis) {
        if (span.held != Edge::None) {
            span.heldEnd() = place;
            span.sortEnds();
            layout.lastAxis = axis;
        }
        layout.along(axis).setOutputSize(geometry_.fromPreview(span.length()));
    };
    // Horizontal comes last, so it becomes lastAxis when a corner is dragged.
    follow(y_, pointer.y, Axis::Vertical);
    follow(x_, pointer.x, Axis::Horizontal);
}

void PreviewDrag::resizeProportionally(Point delta, PrintLayout& layout) {
    // A corner acts as the edge that the pointer mostly pulls on.
    const bool across =
        y_.held == Edge::None || (x_.held != Edge::None && std::abs(delta.x) > std::abs(delta.y));
    Span& leading = across ? x_ : y_;
    Span& following = across ? y_ : x_;
    // The movement is added instead of taking the pointer's place, because proportions can keep a
    // corner away from the pointer.
    leading.heldEnd() += across ? delta.x : delta.y;
    if (leading.sortEnds()) following.mirror();

    layout.lastAxis = across ? Axis::Horizontal : Axis::Vertical;
    layout.along(layout.lastAxis).setOutputSize(geometry_.fromPreview(leading.length()));
    layout.keepProportions();
    // Needs the new output size from keepProportions(). The held end moves, or the high end if
    // this axis is not held.
    following.setLength(geometry_.toPreview(layout.along(otherAxis(layout.lastAxis)).outputSize));
}

}  // namespace kv
