#pragma once

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QWindow>
#include <memory>
#include <variant>

#include "platform/message_loop.h"

namespace kv::qt {

/// Sees every event of the program first. It holds back the window system's input until the editor comes to
/// it, and turns mouse, keys, shortcuts and drops into messages as Qt delivers them.
class InputFilter : public QObject {
public:
    InputFilter();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// A key press or release as the window system reported it, before Qt has done anything with it.
struct HeldKey {
    std::shared_ptr<QKeyEvent> event;
    /// With the modifiers and buttons as they were when it was typed.
    KeyDown press;
};

/// Text that an input method has made of keys, such as a letter with the accent of a dead key typed before
/// it.
struct HeldText {
    std::shared_ptr<QInputMethodEvent> event;
};

/// A button, a move, the wheel, or the pointer coming into a window or leaving it, as the window system
/// reported it. Kept as plain values: Qt's pointer events share their point with every later event of the
/// same device, so a kept event would move along with the pointer.
struct HeldPointer {
    QEvent::Type type = QEvent::None;
    /// On the screen.
    QPointF place;
    /// In the window that it was made over, where that was then: the window may have moved since.
    QPointF inWindow;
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
    /// A device that has gone by the input's turn gives way to the primary one.
    QPointer<const QPointingDevice> device;
    quint64 timestamp = 0;
};

/// Input as the window system reported it to one of the program's windows, before Qt has done anything with
/// it.
struct HeldInput {
    QPointer<QWindow> window;
    std::variant<HeldKey, HeldText, HeldPointer> input;
};

/// Hands held input to Qt as if it came now. A key goes to the window that has the keyboard by then, after a
/// window that has just come up or been clicked has taken it. A button or a move goes to the window that it
/// was made over, unless a modal window keeps input from it by then: then to the window at its place on the
/// screen, once a modal window that has just come up is shown. Whatever the editor's windows make of it is
/// posted ahead of the input that still waits.
void deliverHeld(const HeldInput& input);
/// The message that the input would make if it were delivered now, without waiting for any window.
std::optional<Event> messageOfHeld(const HeldInput& input);
/// Gives the keyboard back to the innermost modal window when the window manager has given it to a window
/// that the modal one blocks, as when the user clicks the main window. Called once the input that waited has
/// been delivered: a click made ahead onto such a window may have been meant for after the dialog.
void bringModalForward();

}  // namespace kv::qt
