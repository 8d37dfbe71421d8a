#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "platform/message_loop.h"

namespace kv::qt {

/// Sees every event of the program first. It holds back the window system's keys, buttons and moves until the
/// editor comes to them, and turns mouse, keys, shortcuts and drops into messages as Qt delivers them.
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

/// Qt drops a button or a move over a window that a modal window blocks as soon as it reads them. Yet while
/// earlier input still waits, such as a click on the dialog's OK, the modal window may be gone by the time
/// their turn comes. So they are taken from the X server's events here, before Qt drops them, and wait like
/// all other input. Only the X Input extension's events are read, which Qt takes wherever the X server has
/// them.
class BlockedPointer : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    /// The extension's number; 0 while not yet known, -1 without it.
    int extension_ = 0;
    /// Pressed while taken here, and not yet released.
    Qt::MouseButtons taken_;
};

/// A key press or release as the window system reported it, before Qt has done anything with it.
struct HeldKey {
    std::shared_ptr<QKeyEvent> event;
    /// With the modifiers and buttons as they were when it was typed.
    KeyDown press;
};

/// A button, a move, the wheel, or the pointer coming into a window or leaving it, as the window system
/// reported it. Kept as plain values: Qt's pointer events share their point with every later event of the
/// same device, so a kept event would move along with the pointer.
struct HeldPointer {
    QEvent::Type type = QEvent::None;
    /// On the screen.
    QPointF place;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    /// A press that Qt has made a double click of reaches no widget but as the double click.
    bool madeDoubleClick = false;
    QPoint wheelPixels;
    QPoint wheelAngle;
    Qt::ScrollPhase wheelPhase = Qt::NoScrollPhase;
    bool wheelInverted = false;
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized;
    const QPointingDevice* device = nullptr;
    quint64 timestamp = 0;
};

/// Input as the window system reported it to one of the program's windows, before Qt has done anything with
/// it.
struct HeldInput {
    QPointer<QWindow> window;
    std::variant<HeldKey, HeldPointer> input;
    /// Taken from the X server's events before Qt has read those that came with it.
    bool takenEarly = false;

    /// When it was made, in the window system's milliseconds.
    quint64 time() const;
};

/// Hands held input to Qt as if it came now. A key goes to the window that has the keyboard by then, after a
/// modal window that has just come up has taken it. A button or a move goes to the window that it was made
/// over, unless a modal window keeps input from it by then: then to the window at its place on the screen,
/// once a modal window that has just come up is shown. Whatever the editor's windows make of it is posted
/// ahead of all that waits.
void deliverHeld(const HeldInput& input);
/// The message that the input would make if it were delivered now, without waiting for any window.
std::optional<Event> messageOfHeld(const HeldInput& input);

}  // namespace kv::qt
