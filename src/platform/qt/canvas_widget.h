#pragma once

#include <QImage>
#include <QWidget>
#include <map>

#include "platform/canvas.h"
#include "platform/message_loop.h"

namespace kv::qt {

/// Keeps the editor's drawing in a surface, and shows it with the overlays inverted on top.
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent, Qt::WindowFlags flags = {});
    ~CanvasWidget() override;

    /// Gives the surface the widget's size, and tells the editor if that is news.
    void followSize();
    /// The surface, for drawing into `area`, which is then shown.
    QImage& surfaceFor(const Rect& area);
    Rect bounds() const { return {0, 0, surface_.width(), surface_.height()}; }
    void setOverlay(Overlay overlay, std::vector<Polyline> lines);

    void invalidate(const Rect& area);
    std::optional<Event> takePaint();
    static std::optional<Event> takeNextPaint();
    static bool anyNeedsPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage surface_;
    Rect damaged_;
    std::map<Overlay, std::vector<Polyline>> overlays_;
};

}  // namespace kv::qt
