/*
 * Runs the straight-line tools as a series of rubber-band drags. dragRubberBand follows one drag
 * and returns its end, nextButtonEvent fetches the press or release that comes next, and dragLines
 * paints when it is a release. tempMask is cleared once before the first line, so that all lines
 * share its coverage. Events that end the work are put back for the outer loop.
 */
#include "window/tools/line_stroke.h"

#include "ui/debug_panel.h"
#include "window/panels/status_panel.h"
#include "window/workspace.h"

namespace kv {
namespace {

constexpr int kLogLevel = 3;

/// Returns the line's end as of the last move.
Point dragRubberBand(Stroke& stroke, Point start) {
    PictureWindow& window = stroke.window;
    Point end = start;
    const auto show = [&] {
        workspace().statusPanel->showLineStatus(window, start, end);
        window.drawRubberBand(start, end);
    };
    show();
    stroke.followDrag([&](const DragMove& move) {
        end = move.point;
        if (scrollAtEdge(window, move.inWindow)) {
            DebugPanel::log(kLogLevel, "------------toolMouseButton1DOWN--vor scroll--------");
            // The scrolled canvas is updated before the band is drawn on it again.
            window.canvas().update();
            DebugPanel::log(kLogLevel, "------------toolMouseButton1DOWN--nach scroll--------");
        }
        show();
    });
    eraseOutline();
    return end;
}

bool showsAltAndButtonsUp(const Message& message) {
    bool up = false;
    match(message, [&](const auto& kind) {
        // Message kinds without key state leave the result false, so they cannot end the work.
        if constexpr (requires { kind.keys; }) up = !kind.keys.alt && !kind.keys.anyButton();
    });
    return up;
}

bool isDoubleClick(const Message& message) {
    const auto* press = std::get_if<ButtonDown>(&message);
    return press && press->doubleClick;
}

/// The window's next press or release while Alt or a button keeps the tool at work. The message that ends the
/// work is left to the outer loop. The second press of a double click starts no line.
std::optional<Event> nextButtonEvent(Stroke& stroke) {
    while (auto event = stroke.loop.next()) {
        const bool isButton = isOneOf<ButtonDown, ButtonUp>(event->message) && !isDoubleClick(event->message);
        if (isButton && event->window == stroke.window.canvas()) return event;

        // A button event for another window ends the work, as does any message that shows Alt and
        // all buttons up. This test precedes the one for moves, since a move can bring that news.
        if (isButton || showsAltAndButtonsUp(event->message)) {
            PrivateLoop::putBack(std::move(*event));
            break;
        }
        // Moves are dropped while no button is held; other messages are still delivered.
        if (!isOneOf<MouseMove>(event->message)) PrivateLoop::dispatch(*event);
    }
    return std::nullopt;
}

}  // namespace

void dragLines(Stroke& stroke, const LinePainter& paint) {
    PictureWindow& window = stroke.window;
    if (!window.clearTempMask()) return;
    window.canvas().setPointer(Pointer::Arrow);

    Point start = stroke.start;
    Point end = dragRubberBand(stroke, start);
    // When no event comes back, the loop ends without painting the line in progress.
    while (auto event = nextButtonEvent(stroke)) {
        if (const auto* press = std::get_if<ButtonDown>(&event->message)) {
            start = window.windowToPicture(press->point);
            end = dragRubberBand(stroke, start);
            continue;
        }
        window.beginAction();
        paint(start, end);
        // Only a release gets here, as presses have gone on to the next round.
        const InputState keys = std::get<ButtonUp>(event->message).keys;
        if (!keys.alt) return PrivateLoop::putBack(std::move(*event));
        // Another button is still down, so a new band starts from the same point.
        if (keys.anyButton()) end = dragRubberBand(stroke, start);
    }
}

}  // namespace kv
