#pragma once

#include "platform/message_loop.h"
#include "window/picture_window.h"

namespace kv {

struct DragMove {
    /// In picture pixels.
    Point point;
    Point inWindow;
    InputState keys;
};

/// One action of a tool, from the press on. It is made before anything can open a message box, so that its
/// loop knows when a box has taken the mouse.
struct Stroke {
    PictureWindow& window;
    /// In picture pixels.
    Point start;
    /// At the press.
    InputState keys;
    PrivateLoop loop{window.canvas()};

    /// Calls `onMove` with every move until the drag ends or is cut short.
    void followDrag(const std::function<void(const DragMove&)>& onMove,
                    SecondButton second = SecondButton::EndsDrag);
};

/// Scrolls by a tenth of the window towards each edge that a window point is near or beyond. True when the
/// view has moved.
bool scrollAtEdge(PictureWindow& window, Point point);

}  // namespace kv
