#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <array>
#include <memory>
#include <vector>

#include "platform/message_loop.h"

namespace kv::qt {

/// Sees every event of the program first. It holds back the window system's keys until the editor comes to
/// them, and turns mouse, keys, shortcuts and drops into messages as Qt delivers them.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Qt drops a key for a window that a modal window blocks. Until the window manager has given the keyboard to
/// a modal window that has just come up, the X server still sends the keys to the window behind it. Those are
/// kept here and sent again to the modal window once it has the keyboard, where they wait like any other key.
class BlockedKeys : public QObject, public QAbstractNativeEventFilter {
public:
    BlockedKeys();
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    /// A key event as the X server sent it.
    using Key = std::array<char, 32>;
    void sendAgain();

    std::vector<Key> keys_;
    /// Sent again and not yet back.
    int sent_ = 0;
    QPointer<QWidget> modal_;
};

/// A key press or release as the window system reported it to one of the program's windows, before Qt has
/// done anything with it.
struct HeldInput {
    QPointer<QWindow> window;
    std::shared_ptr<QEvent> event;
    /// With the modifiers and buttons as they were when it was typed.
    KeyDown press;
};

/// Hands a held key to Qt as if it were typed now, to the window that has the keyboard by then, after a modal
/// window that has just come up has taken it. Whatever the editor's windows make of it is posted ahead of all
/// that waits.
void deliverHeld(const HeldInput& input);
/// The message that the input would make if it were delivered now, without waiting for any window.
std::optional<Event> messageOfHeld(const HeldInput& input);

}  // namespace kv::qt
