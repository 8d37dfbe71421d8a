#pragma once

#include <QTimer>
#include <QWidget>
#include <map>

#include "platform/window.h"

namespace kv {

/// What stands behind a window handle.
struct Window::Node {
    /// Null once the window is gone.
    QWidget* widget = nullptr;
    MessageHandler handler;
    std::function<void()> hoverHandler;
    std::function<bool(const std::vector<std::string>&)> acceptsDrop;
    std::map<int, QTimer> timers;
};

}  // namespace kv

namespace kv::qt {

/// The handle of a widget; every call gives the same one.
Window windowOf(QWidget* widget);
/// Null for a widget that has never been given a handle.
Window::Node* findNode(const QObject* widget);

/// Null when the window is gone or is no such widget.
template <typename Widget = QWidget>
Widget* widgetOf(const Window& window) {
    return window.node() ? dynamic_cast<Widget*>(window.node()->widget) : nullptr;
}

/// The object name of the control with this id.
QString nameOfId(int id);

/// Gives a widget and its children the places they would have if it were shown now.
void settleLayout(QWidget* widget);

/// Notes where the pointer is, and calls the hover handler of the window there. Null means nowhere.
void pointerMovedOver(QWidget* widget);

}  // namespace kv::qt
