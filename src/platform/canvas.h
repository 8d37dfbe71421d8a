#pragma once

#include "platform/window.h"

namespace kv {

/// Bottom-up rows of 1, 8 or 24 bits per pixel, as the editor keeps them.
struct PixelView {
    const std::uint8_t* bits = nullptr;
    Size size;
    std::int64_t bytesPerRow = 0;
    int bitsPerPixel = 0;
    /// 256 colours for 1 and 8 bits per pixel.
    const Color* palette = nullptr;
};

/// Lines through the points; a single point is a dot.
using Polyline = std::vector<Point>;

/// The independent layers of inverted lines that a canvas can show.
enum class Overlay { Lasso, ToolOutline, RubberBand };

/// A window that the editor draws itself. It keeps what was drawn, so it may be drawn on at any time; `Paint`
/// arrives only after `invalidate` and after a change of size.
class Canvas : public Window {
public:
    Canvas() = default;
    explicit Canvas(Window window) : Window(std::move(window)) {}

    /// A control with this id that fills a dialog's placeholder and follows its size.
    static Canvas createIn(const Window& placeholder, int id);
    /// A hidden, undecorated top-level window that stays in front and takes neither mouse nor keyboard.
    static Canvas createPopup();

    void invalidate() const;
    void invalidate(const Rect& area) const;
    /// Delivers a waiting `Paint` now, and shows the result without waiting for the message loop.
    void update() const;

    void fill(const Rect& area, Color color) const;
    /// One pixel wide, just inside the rectangle.
    void drawBorder(const Rect& area, Color color) const;
    void drawPixels(const PixelView& pixels, Point corner) const;
    /// Stretches by the nearest pixel, at the cost of the part of `target` that lies inside `clip`.
    void drawStretched(const PixelView& pixels, const Rect& target, const Rect& clip) const;
    /// In the window's font.
    void drawText(Point baseline, std::string_view text, Color color) const;

    /// Replaces the lines that one overlay shows inverted over the drawing. The drawing itself is not
    /// touched, so no trace of them can remain.
    void setOverlay(Overlay overlay, std::vector<Polyline> lines) const;
};

/// A picture that is built into the program, as bottom-up 24-bit rows padded to four bytes.
struct ResourcePicture {
    std::vector<std::uint8_t> bits;
    Size size;
};
ResourcePicture loadResourcePicture(std::string_view name);

}  // namespace kv
