/*
 * Feeds a tool's callback with drag moves in picture and window coordinates, and scrolls the view
 * while the pointer is near an edge.
 */
#include "window/tools/stroke.h"

namespace kv {
namespace {

int edgeStep(int position, int client, ZoomFactor zoom) {
    constexpr int kEdgeWidth = 10;
    constexpr int kStepsPerWindow = 10;
    // The view moves by whole picture pixels, so a smaller step would be lost.
    const int step = std::max(client / kStepsPerWindow, zoom.up);
    // With a client width of 400 at 1:1, position 395 gives +40 and position 5 gives -40. In a
    // window narrower than 20 pixels both terms can apply and cancel out.
    return (client - position < kEdgeWidth ? step : 0) - (position < kEdgeWidth ? step : 0);
}

}  // namespace

void Stroke::followDrag(const std::function<void(const DragMove&)>& onMove, SecondButton second) {
    while (const auto move = loop.nextDragMove(second))
        onMove({window.windowToPicture(move->point), move->point, move->keys});
}

bool scrollAtEdge(PictureWindow& window, Point point) {
    const Point before = window.scroll();
    const Point step{edgeStep(point.x, window.clientSize().width, window.zoom),
                     edgeStep(point.y, window.clientSize().height, window.zoom)};
    if (step != Point()) window.scrollTo(before + step);
    return window.scroll() != before;
}

}  // namespace kv
