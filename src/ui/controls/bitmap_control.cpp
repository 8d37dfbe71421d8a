/*
 * Paints a bitmap inside a two-coloured border and passes on the pointer's moves and clicks. The
 * canvas's messages come through dispatch; a subclass overrides draw and the wm methods, while
 * other users set the listeners. The bitmap is made in paint, from the size kept in windowSize_,
 * so nothing can be drawn before that.
 */
#include "ui/controls/bitmap_control.h"

#include <utility>

#include "ui/display.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

constexpr int kWidestBorder = 5;
constexpr int kReturnFocusTimer = 4;
constexpr int kReturnFocusDelay = 80;

}  // namespace

BitmapControl::BitmapControl(const Window& placeholder, int id, int border)
    : canvas_(Canvas::createIn(placeholder, id)), border_(std::clamp(border, 0, kWidestBorder)) {
    canvas_.setHandler([this](const Message& message) { dispatch(message); });
    // On a dialog that shows already, the first `Resized` came before there was a handler.
    if (canvas_.isVisible()) windowSize_ = canvas_.size();
}

BitmapControl::~BitmapControl() {
    // The canvas's handler holds this, so the canvas must not outlive the control.
    canvas_.destroy();
}

void BitmapControl::setBorderColors(BorderColors colors) {
    borderColors_ = colors;
    invalidate();
}

Rect BitmapControl::bitmapBounds() const {
    const Rect inside = Rect::at({}, windowSize_).grown(-border_);
    // Moved back to the origin: a window of 20 x 12 with a border of 1 gives 18 x 10 at 0, 0.
    return inside.empty() ? Rect{} : Rect::at({}, inside.size());
}

void BitmapControl::returnFocusSoon() const {
    if (giveFocusBack_) canvas_.startTimerOnce(kReturnFocusTimer, kReturnFocusDelay);
}

void BitmapControl::draw(const BitmapDesc& bitmap) {
    if (onDraw) onDraw(bitmap);
}

void BitmapControl::wmButton1Down(const ButtonDown&) {}
void BitmapControl::wmMouseMove(const MouseMove&) {}
void BitmapControl::wmTimer() {}

void BitmapControl::dispatch(const Message& message) {
    match(
        message, [&](const Resized& resized) { windowSize_ = resized.size; }, [&](const Paint&) { paint(); },
        [&](const MouseMove& move) { pointerMoved(move); }, [&](const MouseLeave&) { pointerLeft(); },
        [&](const ButtonDown& press) { buttonPressed(press); },
        [&](const Timer& timer) { timer.id == kReturnFocusTimer ? ui().returnFocus() : wmTimer(); });
}

void BitmapControl::paint() {
    const auto [width, height] = windowSize_;
    // The order settles the corners: the bottom strip covers the lower end of the left one, and
    // the top strip, drawn last, the upper end of the right one.
    canvas_.fill({0, 0, border_, height}, borderColors_.topLeft);
    canvas_.fill({width - border_, 0, width, height}, borderColors_.bottomRight);
    canvas_.fill({0, 0, width, border_}, borderColors_.bottomRight);
    canvas_.fill({0, height - border_, width, height}, borderColors_.topLeft);

    const Size size = bitmapBounds().size();
    if (bitmap_.size() != size) bitmap_ = Bitmap::create(size.width, size.height, 24);
    // Without a bitmap just the border is painted, and draw is not called.
    if (!bitmap_) return;
    draw(bitmap_);
    drawBitmap(canvas_, bitmap_, {}, {border_, border_});
}

void BitmapControl::pointerMoved(MouseMove move) {
    if (!Rect{1, 1, windowSize_.width, windowSize_.height}.contains(move.point)) return pointerLeft();
    pointerInside_ = true;
    // The border is not cut off: if it is 5 wide, 2 becomes -3, so listeners can get points
    // outside the bitmap.
    move.point = windowToBitmap(move.point);
    wmMouseMove(move);
    if (onMouseMove) onMouseMove(move);
}

void BitmapControl::pointerLeft() {
    // The exchange lets the listener hear of each stay's end once, also when MouseLeave follows a
    // move outside.
    if (std::exchange(pointerInside_, false) && onMouseLeave) onMouseLeave();
}

void BitmapControl::buttonPressed(ButtonDown press) {
    press.point = windowToBitmap(press.point);
    if (press.button == MouseButton::Left) {
        wmButton1Down(press);
        // A click with Ctrl does not fall back to onButton1Down when its own listener is unset.
        if (const auto& listener = press.keys.ctrl ? onCtrlButton1Down : onButton1Down) listener(press.point);
    } else if (!press.keys.ctrl && onButton2Down) {
        onButton2Down(press.point);
    }
    // This still uses the members after the listeners have run, so a listener must not destroy the
    // control.
    returnFocusSoon();
}

}  // namespace kv
