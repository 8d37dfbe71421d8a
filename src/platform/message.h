#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace kv {

/// The keys and buttons that were down when a message arose. A later query would already be stale.
struct InputState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool button1 = false;
    bool button2 = false;

    bool anyButton() const { return button1 || button2; }
};

enum class MouseButton { Left = 1, Right = 2 };

/// Keys that have no character. The numbers are stored with the user's shortcuts.
enum class VirtualKey : std::uint16_t {
    None = 0,
    Backspace = 1,
    Tab,
    Newline,
    Pause,
    Esc,
    Space,
    PageUp,
    PageDown,
    End,
    Home,
    Print,
    Insert,
    Delete,
    Enter,
    Left,
    Up,
    Right,
    Down,
    F1 = 0x20,
    F12 = F1 + 11,
    F24 = F1 + 23,
};

// From a press to the last release, the pressed window has the pointer captured: it gets every move, also
// outside its bounds. A double click is two presses, and the second one says so.
struct MouseMove {
    Point point;
    InputState keys;
};
struct MouseLeave {};
struct ButtonDown {
    MouseButton button = MouseButton::Left;
    Point point;
    InputState keys;
    bool doubleClick = false;
};
struct ButtonUp {
    MouseButton button = MouseButton::Left;
    Point point;
    InputState keys;
};

/// A modifier alone has neither a key nor a character.
struct KeyDown {
    VirtualKey key = VirtualKey::None;
    /// The key's own ASCII character, whatever modifiers are down; letters are upper case.
    char character = 0;
    InputState keys;
};
struct KeyUp {
    InputState keys;
};

/// A menu item, a shortcut or a push button.
struct Command {
    int id = 0;
};

/// To a button's own handler: it went down or came up, by mouse or keyboard. The pointer may leave it
/// meanwhile.
struct Held {
    bool held = false;
};

enum class Notification {
    /// A check box or radio button, which already shows its new state.
    Clicked,
    /// A spin button's value, at every step and every typed digit.
    SpinChanged,
    /// After a step, and when a typed number is confirmed by Enter or by leaving the field.
    SpinEnded,
    /// The arrows of a spin button that shows a text.
    SpinUp,
    SpinDown,
    /// The selection of a list or combo box.
    Selected,
    /// A double click in a list; also Enter, if the list takes that key.
    Entered,
};

/// The user worked a control. Setting a control from code never notifies.
struct ControlEvent {
    int id = 0;
    Notification what = Notification::Clicked;
};

struct Timer {
    int id = 0;
};
struct Paint {
    Rect area;
};
/// Delivered at once, so a canvas's owner never works with an old size. The handler must not open a dialog.
struct Resized {
    Size size;
};
/// A top-level window was moved or resized.
struct Moved {};
struct Activated {
    /// The activation came from a click that is still held.
    bool byClick = false;
};
struct Minimized {
    bool minimized = false;
};
struct Close {};

enum class Axis { Horizontal, Vertical };
/// Back is left or up.
enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, Track };
struct Scroll {
    Axis axis = Axis::Horizontal;
    ScrollAction action = ScrollAction::Track;
    int position = 0;
};

struct MenuSelect {
    /// 0 for a separator.
    int id = 0;
    /// The open menu that holds the item, on the screen.
    Rect menu;
};
struct MenuEnd {};

struct FilesDropped {
    std::vector<std::string> paths;
};
struct ProgramEnded {
    long process = 0;
    /// Never 0 for a program that was killed.
    int returnCode = 0;
};

using Message = std::variant<MouseMove, MouseLeave, ButtonDown, ButtonUp, KeyDown, KeyUp, Command, Held,
                             ControlEvent, Timer, Paint, Resized, Moved, Activated, Minimized, Close, Scroll,
                             MenuSelect, MenuEnd, FilesDropped, ProgramEnded>;

using MessageHandler = std::function<void(const Message&)>;

template <typename... Kinds>
bool isOneOf(const Message& message) {
    return (std::holds_alternative<Kinds>(message) || ...);
}

/// Calls the one handler that takes this kind of message, if there is one:
///
///     match(message, [&](const Timer& timer) { ... }, [&](const Close&) { ... });
template <typename... Handlers>
void match(const Message& message, Handlers... handlers) {
    struct Visitor : Handlers... {
        using Handlers::operator()...;
    };
    Visitor visitor{handlers...};
    std::visit(
        [&](const auto& kind) {
            if constexpr (requires { visitor(kind); }) visitor(kind);
        },
        message);
}

}  // namespace kv
