#pragma once

#include "picture/bitmap.h"
#include "platform/canvas.h"

namespace kv {

constexpr Color kShadowGray = Color::gray(128);

struct BorderColors {
    Color topLeft;
    Color bottomRight;
};
constexpr BorderColors kRaisedBorder{kWhite, kShadowGray};
constexpr BorderColors kSunkenBorder{kShadowGray, kWhite};

/// A control that shows a 24-bit bitmap inside a border, and fills a dialog's placeholder whatever its size.
/// The bitmap is drawn when the control is painted, so a control may be set up on a dialog that has no layout
/// yet. Its listeners are optional, and get points in the bitmap's coordinates.
class BitmapControl {
public:
    /// The border is raised, and at most 5 pixels wide.
    BitmapControl(const Window& placeholder, int id, int border = 1);
    virtual ~BitmapControl();
    BitmapControl(const BitmapControl&) = delete;
    BitmapControl& operator=(const BitmapControl&) = delete;

    const Canvas& window() const { return canvas_; }
    /// Has the bitmap drawn again as soon as no input waits.
    void invalidate() const { canvas_.invalidate(); }
    void setBorderColors(BorderColors colors);
    /// For controls on pages and panels: after each use the keyboard goes back to the picture.
    void setReturnFocus(bool returnFocus) { giveFocusBack_ = returnFocus; }

    /// Draws a control that is no subclass. The bitmap still holds the last drawing, or black.
    std::function<void(const BitmapDesc&)> onDraw;
    std::function<void(const MouseMove&)> onMouseMove;
    std::function<void()> onMouseLeave;
    // A click goes to one of these at most.
    std::function<void(Point)> onButton1Down;
    std::function<void(Point)> onCtrlButton1Down;
    std::function<void(Point)> onButton2Down;

protected:
    /// Empty until the dialog is laid out.
    Rect bitmapBounds() const;
    Point windowToBitmap(Point point) const { return point - Point{border_, border_}; }
    void returnFocusSoon() const;

    virtual void draw(const BitmapDesc& bitmap);
    // These two come before the listeners, and get points in the bitmap's coordinates too.
    virtual void wmButton1Down(const ButtonDown& press);
    virtual void wmMouseMove(const MouseMove& move);
    /// Any timer but number 4.
    virtual void wmTimer();

private:
    void dispatch(const Message& message);
    void paint();
    void pointerMoved(MouseMove move);
    void pointerLeft();
    void buttonPressed(ButtonDown press);

    Canvas canvas_;
    Size windowSize_;
    int border_;
    BorderColors borderColors_ = kRaisedBorder;
    Bitmap bitmap_;
    bool giveFocusBack_ = false;
    bool pointerInside_ = false;
};

}  // namespace kv
