#pragma once

#include <optional>

#include "platform/window.h"

namespace kv {

struct Event {
    Window window;
    Message message;
};

/// Dispatches messages until `quitMessageLoop` is called.
void runMessageLoop();
void quitMessageLoop();

enum class SecondButton { EndsDrag, Ignored };

/// Lets a tool or control follow the mouse in a loop of its own.
///
/// The loop hands out mouse and key messages, for any window, and dispatches painting, timers and scrolling
/// itself. It never runs a command: when one arrives, or a close, a drop or another window's activation, the
/// loop ends and leaves that message waiting. So nothing that the caller works on is freed or replaced under
/// it. It also ends when a modal box has taken the mouse, or the program has lost the keyboard.
class PrivateLoop {
public:
    explicit PrivateLoop(Window owner);

    /// Nothing when the loop must end.
    std::optional<Event> next();
    /// The next move over the owner while a button is held. Nothing once a button goes down or up; that
    /// message is left waiting. Keys are dispatched.
    std::optional<MouseMove> nextDragMove(SecondButton second = SecondButton::EndsDrag);

    /// Leaves a message to the outer loop, which takes it next.
    static void putBack(Event event);
    static void dispatch(const Event& event);

private:
    Window owner_;
    int interruptionsAtStart_;
};

}  // namespace kv
