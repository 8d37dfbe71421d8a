/*
 * Keeps the editor's drawing in one image per widget and copies it to the screen when Qt asks.
 * Drawing goes through `surfaceFor`, which fits the image to the widget and schedules a Qt
 * repaint; `paintEvent` later copies the image and inverts the overlay lines on that copy. A
 * second path asks the editor to draw again: `invalidate` gathers a damaged area, and `takePaint`
 * turns it into a `Paint` event. Rectangles count upwards from the lower left corner, so
 * conversions to and from Qt need the height.
 */
#include "platform/canvas.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv::qt {
namespace {

// Canvases whose `damaged_` is not empty, longest waiting first. A canvas stands here once at
// most: `invalidate` adds it when its first damage comes, and `takePaint` removes it as it clears
// the damage.
std::vector<CanvasWidget*> damagedCanvases;

// Right and top are exclusive, hence the added one: (2, 5) and (4, 3) give {2, 3, 5, 6}, and a
// single point gives one pixel.
Rect boundsOf(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

/// Calls `plot` for the pixels of a line that lie inside `clip`. A pixel's place does not depend on the clip,
/// so partial repaints meet, and a line far longer than the window costs only what is visible.
template <typename Plot>
void plotLine(Point from, Point to, const Rect& clip, Plot plot) {
    const Rect visible = boundsOf(from, to).intersected(clip);
    if (visible.empty()) return;
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    // The loops keep one coordinate inside the clip; the other is computed and may still fall
    // outside it.
    const auto plotInside = [&](Point point) {
        if (visible.contains(point)) plot(point);
    };
    // Stepping along the longer axis leaves no gaps. From (0, 0) to (4, 2) the loop runs over x
    // and plots y as 0, 1, 1, 2, 2.
    if (std::abs(dx) > std::abs(dy)) {
        for (int x = visible.left; x < visible.right; ++x)
            plotInside({x, int(std::lround(from.y + dy * (x - from.x) / dx))});
    } else {
        for (int y = visible.bottom; y < visible.top; ++y) {
            // Here `dy` is 0 only if `dx` is too, so the line is a single point and the division
            // must be skipped.
            plotInside({dy == 0 ? from.x : int(std::lround(from.x + dx * (y - from.y) / dy)), y});
        }
    }
}

/// Where two overlays differ. Growing a long line by one point then repaints one segment.
Rect changedArea(const std::vector<Polyline>& before, const std::vector<Polyline>& after) {
    static const Polyline kNone;
    Rect area;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const Polyline& a = i < before.size() ? before[i] : kNone;
        const Polyline& b = i < after.size() ? after[i] : kNone;
        if (a == b) continue;
        const std::size_t shared = std::ranges::mismatch(a, b).in1 - a.begin();
        for (const Polyline* line : {&a, &b}) {
            // Starts at the last shared point, because the segment that leaves it has changed too.
            // When a line of 10 points gains an eleventh, `shared` is 10 and the area spans points
            // 9 and 10 alone.
            for (std::size_t k = shared > 0 ? shared - 1 : 0; k < line->size(); ++k) {
                area = area.united(Rect::at((*line)[k], {1, 1}));
            }
        }
    }
    return area;
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

CanvasWidget::~CanvasWidget() {
    // The list holds bare pointers, and `takeNextPaint` would follow one to a deleted canvas.
    std::erase(damagedCanvases, this);
}

void CanvasWidget::followSize() {
    if (surface_.size() == size()) return;
    const QImage old = std::exchange(surface_, QImage(size(), QImage::Format_RGB32));
    if (!surface_.isNull()) {
        // The old drawing bridges the moment until the editor has painted.
        surface_.fill(palette().window().color());
        QPainter(&surface_).drawImage(0, 0, old);
    }
    // The surface has its new size by now, so drawing done in answer to `Resized` passes the size
    // check above without coming here again.
    send({windowOf(this), Resized{{width(), height()}}});
    invalidate(bounds());
}

QImage& CanvasWidget::surfaceFor(const Rect& area) {
    followSize();
    // This schedules a repaint and does not paint at once, so it may come before the caller has
    // drawn.
    update(toQt(area.intersected(bounds()), height()));
    return surface_;
}

void CanvasWidget::setOverlay(Overlay overlay, std::vector<Polyline> lines) {
    update(toQt(changedArea(overlays_[overlay], lines).intersected(bounds()), height()));
    overlays_[overlay] = std::move(lines);
}

void CanvasWidget::invalidate(const Rect& area) {
    const Rect inside = area.intersected(bounds());
    if (inside.empty()) return;
    if (damaged_.empty()) damagedCanvases.push_back(this);
    damaged_ = damaged_.united(inside);
}

std::optional<Event> CanvasWidget::takePaint() {
    if (damaged_.empty()) return std::nullopt;
    std::erase(damagedCanvases, this);
    // Clipped once more, since the canvas may have shrunk after the damage was noted.
    return Event{windowOf(this), Paint{std::exchange(damaged_, {}).intersected(bounds())}};
}

std::optional<Event> CanvasWidget::takeNextPaint() {
    return anyNeedsPaint() ? damagedCanvases.front()->takePaint() : std::nullopt;
}

bool CanvasWidget::anyNeedsPaint() {
    return !damagedCanvases.empty();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect() & surface_.rect();
    QPainter painter(this);
    if (std::ranges::all_of(overlays_, [](const auto& overlay) { return overlay.second.empty(); })) {
        painter.drawImage(area, surface_, area);
        return;
    }

    QImage shown = surface_.copy(area);
    const auto invert = [&](Point point) {
        const QPoint at = toQt(point, surface_.height());
        // The colour is read from the surface, not from the copy. A point that two segments share
        // is plotted twice, and inverting the copy again would bring its old colour back.
        shown.setPixel(at - area.topLeft(), surface_.pixel(at) ^ RGB_MASK);
    };
    const Rect clip = fromQt(area, surface_.height());
    for (const auto& [overlay, lines] : overlays_) {
        for (const Polyline& line : lines) {
            // The first point is joined to itself, so a line of one point still shows as a pixel.
            for (std::size_t i = 0; i < line.size(); ++i)
                plotLine(line[i > 0 ? i - 1 : 0], line[i], clip, invert);
        }
    }
    painter.drawImage(area, shown);
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    followSize();
}

// The input filter has posted these; they must not travel on to the parent.
void CanvasWidget::mousePressEvent(QMouseEvent*) {}
void CanvasWidget::mouseMoveEvent(QMouseEvent*) {}
void CanvasWidget::contextMenuEvent(QContextMenuEvent*) {}

}  // namespace kv::qt

namespace kv {

using qt::CanvasWidget;
using qt::widgetOf;

Canvas Canvas::createIn(const Window& placeholder, int id) {
    QWidget* parent = widgetOf(placeholder);
    if (!parent) return {};
    if (!parent->layout()) (new QGridLayout(parent))->setContentsMargins({});
    auto* widget = new CanvasWidget(parent);
    widget->setObjectName(qt::nameOfId(id));
    parent->layout()->addWidget(widget);
    widget->show();
    return Canvas(qt::windowOf(widget));
}

Canvas Canvas::createPopup() {
    auto* widget = new CanvasWidget(qt::MainWidget::instance(), Qt::ToolTip | Qt::WindowTransparentForInput);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    return Canvas(qt::windowOf(widget));
}

void Canvas::invalidate() const {
    if (auto* widget = widgetOf<CanvasWidget>(*this)) widget->invalidate(widget->bounds());
}

void Canvas::invalidate(const Rect& area) const {
    if (auto* widget = widgetOf<CanvasWidget>(*this)) widget->invalidate(area);
}

void Canvas::update() const {
    auto* widget = widgetOf<CanvasWidget>(*this);
    if (const auto paint = widget ? widget->takePaint() : std::nullopt) {
        qt::send(*paint);
        // Has Qt show the result now rather than on its next round. The editor may have destroyed
        // the canvas while it handled the event, so the handle is tested again before `widget` is
        // used.
        if (*this) QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
    }
}

void Canvas::fill(const Rect& area, Color color) const {
    auto* widget = widgetOf<CanvasWidget>(*this);
    if (!widget || area.empty()) return;
    QImage& surface = widget->surfaceFor(area);
    // The bounds are read after `surfaceFor`, which may just have changed the surface's size.
    const Rect inside = area.intersected(widget->bounds());
    if (!inside.empty()) QPainter(&surface).fillRect(qt::toQt(inside, surface.height()), qt::toQt(color));
}

void Canvas::drawBorder(const Rect& area, Color color) const {
    if (area.empty()) return;
    fill({area.left, area.bottom, area.right, area.bottom + 1}, color);
    fill({area.left, area.top - 1, area.right, area.top}, color);
    fill({area.left, area.bottom, area.left + 1, area.top}, color);
    fill({area.right - 1, area.bottom, area.right, area.top}, color);
}

void Canvas::drawPixels(const PixelView& pixels, Point corner) const {
    const Rect target = Rect::at(corner, pixels.size);
    drawStretched(pixels, target, target);
}

void Canvas::drawStretched(const PixelView& pixels, const Rect& target, const Rect& clip) const {
    if (auto* widget = widgetOf<CanvasWidget>(*this)) {
        qt::drawInto(widget->surfaceFor(target.intersected(clip)), pixels, target, clip);
    }
}

void Canvas::drawText(Point baseline, std::string_view text, Color color) const {
    auto* widget = widgetOf<CanvasWidget>(*this);
    if (!widget || widget->bounds().empty()) return;
    // The extent of the text is not measured, so the whole canvas is marked for showing.
    QImage& surface = widget->surfaceFor(widget->bounds());
    QPainter painter(&surface);
    painter.setFont(QFont(widget->font(), widget));
    painter.setPen(qt::toQt(color));
    painter.drawText(qt::toQt(baseline, surface.height()), qt::toQt(text));
}

void Canvas::setOverlay(Overlay overlay, std::vector<Polyline> lines) const {
    if (auto* widget = widgetOf<CanvasWidget>(*this)) widget->setOverlay(overlay, std::move(lines));
}

ResourcePicture loadResourcePicture(std::string_view name) {
    // Flipped so that the bottom row comes first. Rows are three bytes a pixel, padded by QImage
    // to a multiple of four: a picture 5 pixels wide takes 16 bytes a row, and the padding is part
    // of the result.
    const QImage image = qt::builtInImage(qt::toQt(name)).convertToFormat(QImage::Format_BGR888).mirrored();
    return {{image.constBits(), image.constBits() + image.sizeInBytes()}, {image.width(), image.height()}};
}

}  // namespace kv
