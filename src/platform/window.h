#pragma once

#include <memory>
#include <string_view>

#include "platform/font.h"
#include "platform/message.h"

namespace kv {

enum class Pointer {
    Arrow,
    Move,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    Brush,
    ZoomIn,
    ZoomOut,
    PickColor,
    Take,
    FloodFill,
};

/// A handle to a window or control. Handles are cheap to copy and safe to keep: once the window is gone the
/// handle is false, its commands do nothing and its queries give empty values.
class Window {
public:
    struct Node;

    Window() = default;
    explicit Window(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const;
    friend bool operator==(const Window&, const Window&) = default;
    Node* node() const { return node_.get(); }

    /// Destroys the window with its children, timers and waiting messages.
    void destroy() const;

    /// Mouse messages reach the handler of a canvas or a button; a button still works as one.
    void setHandler(MessageHandler handler) const;
    void post(Message message) const;
    /// Repeats until it is stopped. Starting a running timer starts it anew.
    void startTimer(int id, int milliseconds) const;
    void startTimerOnce(int id, int milliseconds) const;
    void stopTimer(int id) const;

    /// Showing a minimised top-level window restores it.
    void setVisible(bool visible) const;
    /// True when the window and all its parents are shown.
    bool isVisible() const;
    void setEnabled(bool enabled) const;
    bool isEnabled() const;
    void setFocus() const;

    /// The title, label or contents. In a button or group a tilde marks the mnemonic.
    void setText(std::string_view text) const;
    std::string text() const;
    /// Children inherit the font.
    void setFont(FontView font) const;
    void setPointer(Pointer pointer) const;

    /// Lays the window out first, so the size is right before it is shown.
    Size size() const;
    void setMinimumSize(Size size) const;
    /// The place on the screen, without the desktop's decoration.
    Rect screenRect() const;
    /// The dialog, page or panel around a control, or the window itself if it is one.
    Window enclosingDialog() const;

    // For top-level windows. Where the desktop does not let a program place them, only the size counts.
    void setScreenRect(const Rect& rect) const;
    void moveTo(Point corner) const;
    /// The place with the desktop's title bar and borders.
    Rect frameRect() const;
    void setFrameRect(const Rect& rect) const;
    /// Shows the window, restores it if it is minimized, brings it to the front and gives it the keyboard.
    void activate() const;
    /// Brings the window to the front, unless a modal one runs above it.
    void raise() const;
    bool isActive() const;

    /// `handler` is called when the pointer moves, with no button down, over this window or over a child that
    /// has no such handler. It must not open a dialog.
    void setHoverHandler(std::function<void()> handler) const;
    /// True when a move of the pointer, where it is now, would go to this window's hover handler.
    bool isHovered() const;

    /// Files that `accepts` approves of while they are dragged arrive as `FilesDropped`.
    void acceptDrops(std::function<bool(const std::vector<std::string>&)> accepts) const;

private:
    std::shared_ptr<Node> node_;
};

}  // namespace kv
