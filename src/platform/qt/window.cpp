/*
 * Ties each widget to one shared node and lets `Window` handles act on the widget through it.
 * `windowOf` makes the node when a widget is first asked for, and `forget` empties it when the
 * widget is destroyed, so handles that outlive the widget turn false and their calls come to
 * nothing. Messages and timer ticks go from here into the queue, whose loops call the handler kept
 * in the node. Sizes and frames can be asked for before a window is shown; the layout is then
 * settled first.
 */
#include "platform/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <unordered_map>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"
#include "platform/qt/screen.h"

namespace kv::qt {
namespace {

// Keyed by address, so an entry has to go with its widget: a later widget at the same address
// would otherwise be given the old node.
std::unordered_map<const QObject*, std::shared_ptr<Window::Node>> nodes;
QPointer<QWidget> hovered;

// `windowOf` connects this once for each node that it makes, so the entry is there. The pointer
// serves only as a key.
void forget(const QObject* widget) {
    // Taken out of the map before the node is emptied, so that whatever the end of its handlers
    // and timers sets off no longer finds it.
    const auto entry = nodes.extract(widget);
    *entry.mapped() = {};
}

/// The hot spot counts from the lower left corner of the 32 x 32 image.
QCursor drawnPointer(int resource, Point hotSpot) {
    constexpr int kSide = 32;
    // QCursor counts its hot spot from the upper left corner, hence the conversion with the
    // image's height.
    const QPoint spot = toQt(hotSpot, kSide);
    return QCursor(builtInIcon(QString("pointer-%1").arg(resource)).pixmap(kSide), spot.x(), spot.y());
}

QCursor makeCursor(Pointer pointer) {
    switch (pointer) {
        case Pointer::Move: return Qt::SizeAllCursor;
        case Pointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case Pointer::SizeNESW: return Qt::SizeBDiagCursor;
        case Pointer::SizeWE: return Qt::SizeHorCursor;
        case Pointer::SizeNS: return Qt::SizeVerCursor;
        case Pointer::Brush: return drawnPointer(2001, {16, 16});
        case Pointer::ZoomIn: return drawnPointer(2002, {9, 22});
        case Pointer::ZoomOut: return drawnPointer(2003, {9, 22});
        case Pointer::PickColor: return drawnPointer(2004, {3, 3});
        case Pointer::Take: return drawnPointer(2005, {0, 0});
        case Pointer::FloodFill: return drawnPointer(2006, {5, 13});
        default: return Qt::ArrowCursor;
    }
}

void startNodeTimer(const Window& window, int id, int milliseconds, bool once) {
    if (!window) return;
    window.stopTimer(id);
    // `stopTimer` has erased any earlier timer with this number, so this one is new and its tick
    // is connected just once.
    QTimer& timer = window.node()->timers[id];
    // Holds the widget and not the `Window`, so that a timer inside the node does not hold a share
    // of that same node.
    QObject::connect(&timer, &QTimer::timeout, [widget = widgetOf(window), id] {
        const Window owner = windowOf(widget);
        discardTimer(owner, id);  // ticks that were not taken do not pile up
        owner.post(Timer{id});
    });
    // A timer that has fired once stays in the node, so `stopTimer` can still drop its waiting
    // tick.
    timer.setSingleShot(once);
    timer.start(milliseconds);
}

/// Sizes are asked from the inside out and handed down from the outside in, hence two walks.
void invalidateLayouts(QWidget* widget) {
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) invalidateLayouts(child);
    }
    if (!widget->layout()) return;
    widget->layout()->invalidate();
    widget->updateGeometry();
}

void activateLayouts(QWidget* widget) {
    // The parent's layout has given this widget its size by now, so its own layout can share that
    // out before the walk goes further down.
    if (widget->layout()) widget->layout()->activate();
    if (auto* canvas = dynamic_cast<CanvasWidget*>(widget)) canvas->followSize();
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) activateLayouts(child);
    }
}

}  // namespace

// Ask only for a live widget: the node is removed by the widget's `destroyed` signal.
Window windowOf(QWidget* widget) {
    if (!widget) return {};
    std::shared_ptr<Window::Node>& node = nodes[widget];
    if (!node) {
        node = std::make_shared<Window::Node>();
        node->widget = widget;
        QObject::connect(widget, &QObject::destroyed, forget);
    }
    return Window(node);
}

// Unlike `windowOf`, makes no node. The result is borrowed and lasts no longer than the widget.
Window::Node* findNode(const QObject* widget) {
    const auto found = nodes.find(widget);
    return found == nodes.end() ? nullptr : found->second.get();
}

QString nameOfId(int id) {
    return "id" + QString::number(id);
}

void settleLayout(QWidget* widget) {
    // A canvas that learns its size may well ask for it again.
    static bool settling = false;
    // A nested call returns at once, and its caller gets the sizes as they stand so far.
    if (std::exchange(settling, true)) return;
    widget->ensurePolished();
    invalidateLayouts(widget);
    activateLayouts(widget);
    settling = false;
}

// The nearest widget with a hover handler counts as hovered, so a label without one counts for its
// parent. The search ends at the window and does not go on to its owner.
void pointerMovedOver(QWidget* widget) {
    const auto listens = [](const Window::Node* node) { return node && node->hoverHandler; };
    while (widget && !listens(findNode(widget)))
        widget = widget->isWindow() ? nullptr : widget->parentWidget();
    // Set before the handler runs, so that `isHovered` already holds inside it.
    hovered = widget;
    // Calls a copy, since the handler may replace itself or destroy the widget.
    if (widget) std::function(findNode(widget)->hoverHandler)();
}

}  // namespace kv::qt

namespace kv {

using qt::widgetOf;

Window::operator bool() const {
    return node_ && node_->widget;
}

void Window::destroy() const {
    if (!*this) return;
    // Cleared first, so that nothing sent while the widget is being torn down reaches the handler.
    node_->handler = nullptr;
    delete node_->widget;
}

void Window::setHandler(MessageHandler handler) const {
    if (*this) node_->handler = std::move(handler);
}

void Window::post(Message message) const {
    if (*this) qt::post({*this, std::move(message)});
}

void Window::startTimer(int id, int milliseconds) const {
    qt::startNodeTimer(*this, id, milliseconds, false);
}

void Window::startTimerOnce(int id, int milliseconds) const {
    qt::startNodeTimer(*this, id, milliseconds, true);
}

void Window::stopTimer(int id) const {
    // A tick may already wait in the queue; it is dropped too, so none arrives after the stop.
    if (*this && node_->timers.erase(id) > 0) qt::discardTimer(*this, id);
}

void Window::setVisible(bool visible) const {
    if (!*this) return;
    QWidget* widget = node_->widget;
    // A minimised window would come back as an icon.
    if (visible && widget->isWindow()) widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->setVisible(visible);
}

bool Window::isVisible() const {
    return *this && node_->widget->isVisible();
}

void Window::setEnabled(bool enabled) const {
    if (*this) node_->widget->setEnabled(enabled);
}

bool Window::isEnabled() const {
    return *this && node_->widget->isEnabled();
}

void Window::setFocus() const {
    if (*this) node_->widget->setFocus();
}

void Window::setText(std::string_view text) const {
    if (auto* label = widgetOf<QLabel>(*this)) {
        label->setText(qt::toQt(text));
    } else if (auto* button = widgetOf<QAbstractButton>(*this)) {
        button->setText(qt::withMnemonic(text));
    } else if (auto* group = widgetOf<QGroupBox>(*this)) {
        group->setTitle(qt::withMnemonic(text));
    } else if (auto* entry = widgetOf<QLineEdit>(*this)) {
        entry->setText(qt::toQt(text));
        // Qt leaves the cursor at the end, which would scroll a long text's beginning out of
        // sight.
        entry->setCursorPosition(0);
    } else if (auto* area = widgetOf<QPlainTextEdit>(*this)) {
        area->setPlainText(qt::toQt(text));
    } else if (*this) {
        // Qt reserves "[*]" in a title for its own modified mark.
        node_->widget->setWindowTitle(qt::toQt(text).replace("[*]", "[*][*]"));
    }
}

std::string Window::text() const {
    // Every widget has a `windowTitle`, so it comes last; the first property that the widget knows
    // wins.
    for (const char* property : {"text", "title", "plainText", "windowTitle"}) {
        const QVariant value = *this ? node_->widget->property(property) : QVariant();
        if (value.isValid()) return qt::fromQt(value.toString());
    }
    return {};
}

void Window::setFont(FontView font) const {
    if (*this) node_->widget->setFont(qt::toQt(font));
}

void Window::setPointer(Pointer pointer) const {
    constexpr const char* kShown = "shownPointer";
    // On the first call the property is not set and equals no pointer, so the cursor is set even
    // for the first enumerator.
    if (!*this || node_->widget->property(kShown) == int(pointer)) return;
    node_->widget->setProperty(kShown, int(pointer));
    node_->widget->setCursor(qt::makeCursor(pointer));
}

Size Window::size() const {
    if (!*this) return {};
    // Until a widget is shown its layout may not have run, so the whole window is laid out before
    // the size is read.
    if (!node_->widget->isVisible()) qt::settleLayout(node_->widget->window());
    return {node_->widget->width(), node_->widget->height()};
}

void Window::setMinimumSize(Size size) const {
    if (*this) node_->widget->setMinimumSize(size.width, size.height);
}

Rect Window::screenRect() const {
    if (!*this) return {};
    const QWidget* widget = node_->widget;
    // Asked before the corner, since settling the layout may also move the widget.
    const auto [width, height] = size();
    const QPoint corner = widget->isWindow() ? widget->geometry().topLeft() : widget->mapToGlobal(QPoint());
    return qt::fromScreen({corner, QSize(width, height)});
}

Window Window::enclosingDialog() const {
    QWidget* widget = widgetOf(*this);
    while (widget && !widget->isWindow() && !dynamic_cast<qt::DialogWidget*>(widget))
        widget = widget->parentWidget();
    return qt::windowOf(widget);
}

// For top-level windows: Qt would take a child's rectangle as relative to its parent.
void Window::setScreenRect(const Rect& rect) const {
    if (*this) node_->widget->setGeometry(qt::toScreen(rect));
}

void Window::moveTo(Point corner) const {
    setScreenRect(Rect::at(corner, size()));
}

Rect Window::frameRect() const {
    if (!*this) return {};
    // With margins of 4 at the sides and bottom and 24 at the top, a 400 x 300 window at (100,
    // 100) gives a frame of 408 x 328 at (96, 76). Asking for the margins may take up to half a
    // second.
    return qt::fromScreen(qt::toScreen(screenRect()).marginsAdded(qt::frameExtents(node_->widget)));
}

void Window::setFrameRect(const Rect& rect) const {
    if (*this) node_->widget->setGeometry(qt::toScreen(rect).marginsRemoved(qt::frameExtents(node_->widget)));
}

void Window::activate() const {
    if (!*this) return;
    QWidget* widget = node_->widget;
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
    // A window behind a modal one is still restored and shown, but does not come to the front.
    if (qt::isBlocked(widget)) return;
    widget->raise();
    widget->activateWindow();
}

void Window::raise() const {
    if (*this && !qt::isBlocked(node_->widget)) node_->widget->raise();
}

bool Window::isActive() const {
    // QWidget::isActiveWindow would also count a floating panel of this window.
    return *this && QApplication::activeWindow() == node_->widget->window();
}

void Window::setHoverHandler(std::function<void()> handler) const {
    if (*this) node_->hoverHandler = std::move(handler);
}

bool Window::isHovered() const {
    return isVisible() && qt::hovered == node_->widget && !qt::isBlocked(node_->widget);
}

void Window::acceptDrops(std::function<bool(const std::vector<std::string>&)> accepts) const {
    if (!*this) return;
    node_->acceptsDrop = std::move(accepts);
    node_->widget->setAcceptDrops(true);
}

}  // namespace kv
