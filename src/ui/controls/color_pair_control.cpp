/*
 * Paints two colour variables that live elsewhere and lets clicks change them. `shown_` holds the
 * colours last taken over, and painting reads this copy, not the variables. Timer ticks and clicks
 * both end in `followColors`, which compares variables and copy and repaints on a difference.
 */
#include "ui/controls/color_pair_control.h"

#include <utility>

#include "picture/raster.h"
#include "ui/dialogs/color_dialog.h"

namespace kv {
namespace {

constexpr int kPollTimer = 1;
constexpr int kPollPeriod = 1000;
constexpr Color kBackground = Color::gray(0xCC);

}  // namespace

ColorPairControl::ColorPairControl(const Window& placeholder, int id, Color& front, Color& back)
    : BitmapControl(placeholder, id), front_(front), back_(back), shown_{front, back} {
    window().startTimer(kPollTimer, kPollPeriod);
}

void ColorPairControl::followColors() {
    const std::array colors{front_, back_};
    // `exchange` stores the new colours and returns the old ones, so `shown_` is up to date before
    // the repaint.
    if (std::exchange(shown_, colors) != colors) invalidate();
}

// In a bitmap of 30 by 30 this square spans 0 to 20 and the back one 10 to 30, so they overlap
// from 10 to 20.
Rect ColorPairControl::frontSquare() const {
    const auto [width, height] = bitmapBounds().size();
    return {0, 0, 2 * width / 3, 2 * height / 3};
}

Rect ColorPairControl::backSquare() const {
    const auto [width, height] = bitmapBounds().size();
    return {width / 3, height / 3, width, height};
}

void ColorPairControl::draw(const BitmapDesc& bitmap) {
    const auto fill = [&](const Rect& area, Color color) { fillColor(color, {}, bitmap, area); };
    fill(bitmap.bounds(), kBackground);

    // Each square is painted in three coats: shadow, light edges, colour.
    const Rect back = backSquare();
    fill(back, kShadowGray);
    // Stops short of the right column and the bottom row, which keep the shadow.
    fill({back.left, back.bottom + 1, back.right - 1, back.top}, kWhite);
    fill({back.left, back.top - 1, back.right, back.top}, kWhite);
    fill(back.grown(-1), shown_[1]);

    const Rect front = frontSquare();
    fill(front, kShadowGray);
    // The front square's outline reaches one pixel beyond it, to the right and above.
    fill({front.right, 1, front.right + 1, front.top + 1}, kShadowGray);
    fill({0, 1, front.right, front.top + 1}, kWhite);
    fill({1, 1, front.right, front.top}, shown_[0]);
}

void ColorPairControl::wmButton1Down(const ButtonDown& press) {
    // Without this test a press outside the bitmap would count as beside both squares and swap the
    // colours.
    if (!bitmapBounds().contains(press.point)) return;
    // Tested first because the front square covers the back one where they overlap.
    if (frontSquare().contains(press.point)) {
        editColor(front_);
    } else if (backSquare().contains(press.point)) {
        editColor(back_);
    } else {
        std::swap(front_, back_);
    }
    followColors();
}

}  // namespace kv
