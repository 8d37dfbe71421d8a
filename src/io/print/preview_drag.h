#pragma once

#include "io/print/print_layout.h"

namespace kv {

/// How a page is scaled down to its preview.
struct PreviewGeometry {
    /// Fits the page into the middle of a square.
    PreviewGeometry(const PrintLayout& layout, const Rect& square);

    Rect pictureRect(const PrintLayout& layout) const;
    int toPreview(MilliPels length) const;
    MilliPels fromPreview(int pixels) const { return MilliPels(pixels * scale); }

    /// Milli-pels per preview pixel.
    double scale;
    Rect page;
};

/// The left or bottom edge of a rectangle, the right or top one, or neither.
enum class Edge { None, Low, High };

/// Where a rectangle is held: by an edge, by two at a corner, or by none when it is moved as a whole.
struct Handle {
    Edge x = Edge::None;
    Edge y = Edge::None;

    friend bool operator==(Handle, Handle) = default;
};

/// Nothing for a point outside the rectangle. The smaller it is, the nearer an edge must be hit.
std::optional<Handle> previewHitTest(Point point, const Rect& rect);
Pointer pointerFor(std::optional<Handle> handle);

/// Moves or resizes the picture's rectangle in the preview, from one press of the button to its release.
class PreviewDrag {
public:
    PreviewDrag(const PreviewGeometry& geometry, const Rect& rect, Handle handle, Point pointer);

    /// Changes the layout with the rectangle.
    void moveTo(Point pointer, PrintLayout& layout);
    Rect rect() const { return {x_.low, y_.low, x_.high, y_.high}; }
    /// An edge that is dragged past the opposite one becomes that one.
    Handle handle() const { return {x_.held, y_.held}; }

private:
    /// The rectangle along one axis.
    struct Span {
        int low;
        int high;
        Edge held;

        int length() const { return high - low; }
        int& heldEnd() { return held == Edge::Low ? low : high; }
        /// Puts the ends in order again; true if they were not.
        bool sortEnds();
        /// Flips over the end that is not held.
        void mirror();
        /// Moves the held end, or else the high one.
        void setLength(int length);
    };

    void shift(Point delta);
    void resizeFreely(Point pointer, PrintLayout& layout);
    void resizeProportionally(Point delta, PrintLayout& layout);

    PreviewGeometry geometry_;
    Span x_;
    Span y_;
    Point lastPointer_;
};

}  // namespace kv
