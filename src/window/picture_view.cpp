#include "window/picture_window.h"

namespace kv {
namespace {

/// The nearest offset along one axis that the picture allows: centred when it fits, and on a whole zoomed
/// pixel.
int allowedOffset(int wanted, int zoomed, int client, ZoomFactor zoom) {
    const int offset = client < zoomed ? std::clamp(wanted, 0, zoomed - client) : (zoomed - client) / 2;
    return offset - offset % zoom.up;
}

/// The bars count in picture pixels. `passed` is how much lies before the view.
std::optional<ScrollRange> scrollRange(int passed, int zoomed, int client, ZoomFactor zoom) {
    if (client > zoomed) return std::nullopt;
    return ScrollRange{fromZoomed(passed, zoom), fromZoomed(zoomed - client, zoom), fromZoomed(client, zoom)};
}

/// The zoomed length left of `zoomed` once a position in picture pixels is taken from it. Truncated only at
/// the end, for at a reduced zoom the position has a fraction of a zoomed pixel.
int zoomedRest(int zoomed, int position, ZoomFactor zoom) {
    return int((std::int64_t{zoomed} * zoom.down - std::int64_t{position} * zoom.up) / zoom.down);
}

/// The offset after a step or a page; `forward` is 1 if that is the direction in which offsets grow, else -1.
int stepped(int offset, ScrollAction action, double line, int client, int forward) {
    const int direction =
        action == ScrollAction::LineForward || action == ScrollAction::PageForward ? forward : -forward;
    const bool page = action == ScrollAction::PageBack || action == ScrollAction::PageForward;
    return page ? offset + direction * (client * 4 / 5) : int(offset + direction * std::max(line, 1.0));
}

}  // namespace

Point PictureWindow::windowToPicture(Point point) const {
    return {fromZoomed(point.x + scroll_.x, zoom), fromZoomed(point.y + scroll_.y, zoom)};
}

Point PictureWindow::pictureToWindow(Point point) const {
    return Point{toZoomed(point.x, zoom), toZoomed(point.y, zoom)} - scroll_;
}

Point PictureWindow::pixelCentreInWindow(Point point) const {
    const ZoomFactor halves{zoom.up, 2 * zoom.down};
    return Point{toZoomed(2LL * point.x + 1, halves), toZoomed(2LL * point.y + 1, halves)} - scroll_;
}

void PictureWindow::setZoom(ZoomFactor factor, std::optional<Point> fixed) {
    const Point centre = centreOfView();
    const Point wanted = fixed.value_or(centre);
    zoom = factor;
    scrollTo({toZoomed(wanted.x < 0 ? centre.x : wanted.x, zoom) - clientSize_.width / 2,
              toZoomed(wanted.y < 0 ? centre.y : wanted.y, zoom) - clientSize_.height / 2});
    canvas_.invalidate();
    refresh();
}

void PictureWindow::zoomToFit(Enlarge enlarge) {
    const auto fits = [this](ZoomFactor factor) {
        return toZoomed(picture.width, factor) <= clientSize_.width &&
               toZoomed(picture.height, factor) <= clientSize_.height;
    };
    ZoomFactor factor = zoom;
    while (!fits(factor)) factor = nextSmaller(factor);
    while (enlarge == Enlarge::Yes && fits(nextLarger(factor))) factor = nextLarger(factor);
    if (factor != zoom) setZoom(factor);
}

void PictureWindow::scrollTo(Point offset) {
    const Size zoomed = zoomedSize();
    const Point allowed{allowedOffset(offset.x, zoomed.width, clientSize_.width, zoom),
                        allowedOffset(offset.y, zoomed.height, clientSize_.height, zoom)};
    if (std::exchange(scroll_, allowed) != allowed) canvas_.invalidate();
    updateScrollBars();
    eraseOutline();
    drawLasso();
}

void PictureWindow::updateScrollBars() const {
    const Size zoomed = zoomedSize();
    frame_.setScrollBar(Axis::Horizontal, scrollRange(scroll_.x, zoomed.width, clientSize_.width, zoom));
    // Position 0 is the picture's top.
    frame_.setScrollBar(Axis::Vertical, scrollRange(zoomed.height - clientSize_.height - scroll_.y,
                                                    zoomed.height, clientSize_.height, zoom));
}

void PictureWindow::onScroll(const Scroll& message) {
    const double pixel = double(zoom.up) / zoom.down;
    const bool tracks = message.action == ScrollAction::Track;
    Point offset = scroll_;
    if (message.axis == Axis::Horizontal) {
        offset.x = tracks ? toZoomed(message.position, zoom)
                          : stepped(offset.x, message.action, 10 * pixel, clientSize_.width, 1);
    } else {
        offset.y = tracks ? zoomedRest(zoomedSize().height - clientSize_.height, message.position, zoom)
                          : stepped(offset.y, message.action, pixel, clientSize_.height, -1);
    }
    scrollTo(offset);
}

void PictureWindow::onResized(Size size) {
    clientSize_ = size;
    scrollTo(scroll_);
}

}  // namespace kv
