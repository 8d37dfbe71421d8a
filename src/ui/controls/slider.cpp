/*
 * Maps a value in a range to a thumb position and back, and changes it by mouse or arrow buttons.
 * User input ends in `setValue`, which limits the value, shows it and notifies the client;
 * `showValue` does so without notifying. `tracking_` is on from the press to the release. If the
 * client wants to hear only on release, `setValue` stays silent meanwhile and `endTracking` makes
 * the one call.
 */
#include "ui/controls/slider.h"

#include <utility>

#include "config/text.h"
#include "picture/raster.h"
#include "platform/desktop.h"
#include "platform/message_loop.h"

namespace kv {
namespace {

constexpr int kRepeatTimer = 12;

constexpr int kThumbWidth = 13;
constexpr Color kThumbColors[] = {kShadowGray, Color::gray(200), kWhite};
/// From the bottom row up. A higher thumb repeats `kStretchedRow`.
constexpr std::uint8_t kThumbPattern[][kThumbWidth] = {
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  //
    {0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  //
    {0, 2, 2, 1, 1, 2, 0, 2, 1, 1, 1, 0, 0},  //
    {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0},  //
    {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},  //
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr int kStretchedRow = 2;

// With a height of 10 the six rows of the pattern leave 4 over, so the stretched row is drawn 5
// pixels high. The height must be at least 6, which `kLowestThumb` ensures.
void drawThumb(const BitmapDesc& bitmap, int centre, int height) {
    const int extraRows = height - int(std::size(kThumbPattern));
    int y = 0;
    for (const auto& row : kThumbPattern) {
        const int rows = y == kStretchedRow ? 1 + extraRows : 1;
        int x = centre - kThumbWidth / 2;
        for (const int color : row) fillColor(kThumbColors[color], {}, bitmap, Rect::at({x++, y}, {1, rows}));
        y += rows;
    }
}

}  // namespace

// The interval falls from 100 by 5 each time, and the step grows at 90, 75, 60 and 45, up to 5.
// The interval then rests at 40, which is no multiple of 15; at one that is, the step would grow
// with every repeat.
int ArrowRepeat::nextStep() {
    constexpr int kSpeedUp = 5;
    constexpr int kShortestInterval = 40;
    constexpr int kStepGrowsEvery = 15;
    interval_ = std::max(interval_ - kSpeedUp, kShortestInterval);
    if (interval_ % kStepGrowsEvery == 0) ++step_;
    return step_;
}

Slider::Slider(const DialogWindow& dialog, const SliderControls& controls, Range range, int value)
    : BitmapControl(dialog.item(controls.placeholder), controls.id),
      decreaseButton_(dialog.button(controls.decrease)),
      increaseButton_(dialog.button(controls.increase)),
      valueText_(dialog.item(controls.valueText)),
      value_(value) {
    setBorderColors(kSunkenBorder);
    attachArrow(decreaseButton_, -1);
    attachArrow(increaseButton_, 1);
    // Comes last because it limits `value_`, which is still as passed in, and fills the value
    // text.
    setRange(range);
}

// The arrows' handlers capture `this`, so a timer or click that came later would reach a destroyed
// slider.
Slider::~Slider() {
    for (const Button& arrow : {decreaseButton_, increaseButton_}) {
        arrow.stopTimer(kRepeatTimer);
        arrow.setHandler(nullptr);
    }
}

void Slider::setValue(int value) {
    // Compares after limiting, so an arrow held at the end of the range causes no more calls.
    if (range_.clamp(value) == value_) return;
    showValue(value);
    if (!(notifyOnRelease_ && tracking_)) notifyClient();
}

void Slider::showValue(int value) {
    value_ = range_.clamp(value);
    invalidate();
    updateValueText();
}

void Slider::setRange(Range range) {
    range_ = {std::min(range.low, range.high), std::max(range.low, range.high)};
    showValue(value_);
}

int Slider::thumbPosition() const {
    const int span = range_.high - range_.low;
    // With a range of 0 to 100 on 200 pixels, value 25 stands at 50.
    return span == 0 ? 0 : (value_ - range_.low) * bitmapBounds().width() / span;
}

void Slider::draw(const BitmapDesc& bitmap) {
    fillColor(dialogBackground(), {}, bitmap, {0, 0, bitmap.width, thumbHeight()});
    drawThumb(bitmap, thumbPosition(), thumbHeight());
}

int Slider::thumbHeight() const {
    return std::max(bitmapBounds().height(), kLowestThumb);
}

std::string Slider::valueText() const {
    return format("%3d", value_);
}

void Slider::wmButton1Down(const ButtonDown& press) {
    if (!bitmapBounds().contains(press.point)) return;
    tracking_ = true;
    const int centre = thumbPosition();
    // A press on the thumb leaves the value alone until the pointer moves; one on the track jumps
    // there.
    if (Rect{centre - kThumbWidth / 2, 0, centre + kThumbWidth / 2, thumbHeight()}.contains(press.point)) {
        dragThumb(press.point.x);
    } else {
        setPosition(press.point.x);
    }
    endTracking();
}

void Slider::dragThumb(int startX) {
    const int startPosition = thumbPosition();
    int lastX = startX;
    PrivateLoop loop(window());
    while (const auto move = loop.nextDragMove()) {
        const int x = windowToBitmap(move->point).x;
        // Counts from where the drag began, not from the last move, so rounding and limiting do
        // not add up. A pointer that overshoots the end and returns meets the thumb at the same
        // spot.
        if (std::exchange(lastX, x) != x) setPosition(startPosition + x - startX);
    }
}

void Slider::setPosition(int position) {
    const int span = range_.high - range_.low;
    const double trackLength = bitmapBounds().width();
    // The inverse of `thumbPosition`: on 200 pixels for 0 to 100, position 50 gives 25. Positions
    // outside the track are limited by `setValue`.
    if (span > 0 && trackLength > 0) setValue(int(position / (trackLength / span) + range_.low));
}

void Slider::attachArrow(const Button& arrow, int direction) {
    arrow.setHandler([this, arrow, direction](const Message& message) {
        match(
            message,
            [&](const Held& state) { state.held ? pressArrow(arrow, direction) : releaseArrow(arrow); },
            [&](const Timer&) { repeatArrow(arrow, direction); });
    });
}

void Slider::pressArrow(const Button& arrow, int direction) {
    tracking_ = true;
    // A fresh `repeat_` brings back the long first delay and the step of 1.
    repeat_ = {};
    setValue(value_ + direction * arrowStep());
    arrow.startTimerOnce(kRepeatTimer, repeat_.delay());
}

void Slider::repeatArrow(const Button& arrow, int direction) {
    // Also ends the repeat when the button is up but its release has not been handled here.
    if (!arrow.isHeld()) return releaseArrow(arrow);
    setValue(value_ + direction * repeat_.nextStep() * arrowStep());
    // The timer fires once, so each repeat starts the next with the interval that `nextStep` has
    // just shortened.
    arrow.startTimerOnce(kRepeatTimer, repeat_.delay());
}

void Slider::releaseArrow(const Button& arrow) {
    arrow.stopTimer(kRepeatTimer);
    endTracking();
    returnFocusSoon();
}

void Slider::endTracking() {
    // Clears the flag as it reads it, so a second release does not notify again. The call comes
    // even if the value ended where it began.
    if (std::exchange(tracking_, false) && notifyOnRelease_) notifyClient();
}

void Slider::notifyClient() const {
    if (onValueChanged) onValueChanged(value_);
}

}  // namespace kv
