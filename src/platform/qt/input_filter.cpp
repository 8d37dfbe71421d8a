#include "platform/qt/input_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv::qt {
namespace {

bool reportsMouse(QWidget* widget) {
    const Window::Node* node = findNode(widget);
    return node && node->handler &&
           (dynamic_cast<CanvasWidget*>(widget) || qobject_cast<QAbstractButton*>(widget));
}

void postMouse(QWidget* widget, const QMouseEvent& event) {
    if (!reportsMouse(widget) || !widget->isEnabled()) return;
    const QPoint pixel(qFloor(event.position().x()), qFloor(event.position().y()));
    const Point point = fromQt(pixel, widget->height());
    const InputState keys = inputState(event.modifiers(), event.buttons());
    if (event.type() == QEvent::MouseMove) return windowOf(widget).post(MouseMove{point, keys});

    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return;
    const MouseButton button = event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    const bool twice = event.type() == QEvent::MouseButtonDblClick;
    windowOf(widget).post(released ? Message(ButtonUp{button, point, keys})
                                   : ButtonDown{button, point, keys, twice});
}

/// A window of the window system sees each move once, also those over disabled controls.
void trackHover(const QWindow* window, const QEvent* event) {
    if (event->type() == QEvent::Leave) return pointerMovedOver(nullptr);
    if (event->type() != QEvent::MouseMove) return;
    const auto* move = static_cast<const QMouseEvent*>(event);
    QWidget* top = QWidget::find(window->winId());
    if (!top || move->buttons() != Qt::NoButton || QApplication::activePopupWidget() || isBlocked(top)) {
        return pointerMovedOver(nullptr);
    }
    QWidget* child = top->childAt(move->position().toPoint());
    pointerMovedOver(child ? child : top);
}

bool isTyping(const QWidget* focus, const KeyDown& press) {
    const bool editingKey = press.character != 0 || press.key == VirtualKey::Delete;
    return editingKey && !press.keys.ctrl && !press.keys.alt &&
           focus->testAttribute(Qt::WA_InputMethodEnabled);
}

/// QAction's shortcuts would clash with mnemonics, and die while a floating panel has the keyboard.
std::optional<Event> shortcutCommand(const QWidget* focus, const KeyDown& press) {
    MainWidget* main = MainWidget::instance();
    if (!main || topModal() || QApplication::activePopupWidget() || isTyping(focus, press))
        return std::nullopt;
    const Shortcut pressed = Shortcut::of(press);
    if (ChildWidget* child = main->currentChild()) {
        if (const auto id = child->commandFor(pressed)) return Event{windowOf(child), Command{*id}};
    }
    if (const auto id = main->commandFor(pressed)) return Event{windowOf(main), Command{*id}};
    return std::nullopt;
}

/// The message for a key that goes past the widget that has the focus.
std::optional<Event> interceptKey(QWidget* focus, const KeyDown& press) {
    auto* dialog = dynamic_cast<DialogWidget*>(focus->window());
    if (!dialog || !dialog->capturesKeys) return shortcutCommand(focus, press);
    const bool navigates =
        press.key != VirtualKey::None && press.key != VirtualKey::Delete && press.key < VirtualKey::F1;
    return navigates ? std::nullopt : std::optional(Event{windowOf(dialog), press});
}

bool isCanvas(const QWidget* widget) {
    return dynamic_cast<const CanvasWidget*>(widget) != nullptr;
}

/// Which window a key is for is decided when the editor comes to it, since those before it may close a
/// window or open a dialog. Here it is only decided whether the key is the editor's at all.
bool filterKey(QWidget* focus, QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        if (isCanvas(focus)) postTyped(*event);
        return false;
    }
    const bool intercepted = interceptKey(focus, fromQt(*event)).has_value();
    if (event->type() == QEvent::ShortcutOverride) {
        if (intercepted) event->accept();
    } else if (intercepted || isCanvas(focus)) {
        postTyped(*event);
    }
    return intercepted;
}

/// The control that gets the keyboard when a window that has not had it yet is activated.
QWidget* firstInFocusChain(QWidget* window) {
    for (QWidget* each = window->nextInFocusChain(); each != window; each = each->nextInFocusChain()) {
        if (each->window() == window && each->isVisibleTo(window) && each->isEnabled() &&
            (each->focusPolicy() & Qt::TabFocus))
            return each;
    }
    return window;
}

/// The widget that a key typed now would reach. A modal window that has just come up may not have been
/// activated yet, and while another program has the keyboard, the main window gets it back.
QWidget* keyboardFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* modal = topModal(); modal && (!focus || focus->window() != modal))
        return modal->focusWidget() ? modal->focusWidget() : firstInFocusChain(modal);
    if (focus) return focus;
    QWidget* main = MainWidget::instance();
    return main && main->focusWidget() ? main->focusWidget() : main;
}

/// QUrl::toLocalFile would spoil a name that is no UTF-8.
std::vector<std::string> localFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.push_back(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
    return paths;
}

/// A window takes no drops on behalf of the panels that are docked in it.
bool isOverPanel(QWidget* widget, const QDropEvent& event) {
    QWidget* child = widget->childAt(event.position().toPoint());
    return widgetOf<DialogWidget>(windowOf(child).enclosingDialog()) != nullptr;
}

bool filterDrop(QWidget* widget, QDropEvent* event) {
    const Window::Node* node = findNode(widget);
    if (!node || !node->acceptsDrop) return false;
    std::vector<std::string> paths = localFiles(*event->mimeData());
    // Moves come only after an entry that was accepted.
    const bool welcome =
        event->type() == QEvent::DragMove || (!isBlocked(widget) && node->acceptsDrop(paths));
    const bool accepted = welcome && (event->type() == QEvent::DragEnter || !isOverPanel(widget, *event));
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(accepted);
    if (accepted && event->type() == QEvent::Drop) windowOf(widget).post(FilesDropped{std::move(paths)});
    return true;
}

}  // namespace

KeyRoute routeTypedKey(const TypedKey& key) {
    QWidget* focus = keyboardFocus();
    if (!focus) return {};
    const Window window = windowOf(focus);
    if (key.event->type() == QEvent::KeyRelease) return {{window, KeyUp{key.press.keys}}, !isCanvas(focus)};
    if (std::optional<Event> intercepted = interceptKey(focus, key.press)) return {std::move(*intercepted)};
    return {{window, key.press}, !isCanvas(focus)};
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWindowType()) trackHover(static_cast<QWindow*>(watched), event);
    if (event->type() == QEvent::ApplicationDeactivate) interruptPrivateLoops();
    if (!watched->isWidgetType()) return false;

    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: postMouse(widget, *static_cast<QMouseEvent*>(event)); return false;
        case QEvent::Leave:
            if (reportsMouse(widget)) windowOf(widget).post(MouseLeave{});
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return filterKey(widget, static_cast<QKeyEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return filterDrop(widget, static_cast<QDropEvent*>(event));
        default: return false;
    }
}

}  // namespace kv::qt
