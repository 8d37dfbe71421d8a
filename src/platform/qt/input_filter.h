#pragma once

#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "platform/message_loop.h"

namespace kv::qt {

/// Sees every event of the program first. It holds back the window system's input until the editor comes to
/// it, and turns mouse, keys, shortcuts and drops into messages as Qt delivers them.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// A key, a button, a move or the wheel as the window system reported it to one of the program's windows,
/// before Qt has done anything with it.
struct HeldInput {
    QPointer<QWindow> window;
    std::shared_ptr<QEvent> event;
    /// For a key: the key with the modifiers and buttons as they were when it was typed.
    KeyDown press;
};

/// Hands held input to Qt as if it came now: a key to the window that has the keyboard by then, after a modal
/// window that has just come up has taken it; the pointer's input to its window, unless that has gone or a
/// modal window keeps input from it. Whatever the editor's windows make of it is posted ahead of all that
/// waits.
void deliverHeld(const HeldInput& input);
/// The message that the input would make if it were delivered now, without waiting for any window.
std::optional<Event> messageOfHeld(const HeldInput& input);

}  // namespace kv::qt
