#pragma once

#include <QDialog>
#include <limits>

#include "platform/message_loop.h"

// Qt's handlers only post. The editor's code runs from this queue, never from inside a Qt event, so it may
// destroy any window and open any dialog. The queue's loops never call exec().
namespace kv::qt {

struct HeldInput;

/// What the editor's code posts while it handles a message, and what its windows make of held input when Qt
/// delivers it, goes ahead of the input that still waits; anything else goes last.
void post(Event event);
/// Keeps input from the window system in turn with the messages, until the editor comes to it. Inside a loop
/// of Qt's own, such as a context menu, held input is delivered as soon as that loop runs.
void hold(HeldInput input);
/// True while input from the window system waits for its turn.
bool holdsInput();
/// Calls the window's handler now.
void send(const Event& event);
/// Drops the first `most` of the waiting messages that `unwanted` picks. Held input is offered as the message
/// that it would make now.
void discard(const std::function<bool(const Event&)>& unwanted, int most = std::numeric_limits<int>::max());
void discardTimer(const Window& window, int id);

/// Ends every private loop that runs now.
void interruptPrivateLoops();

/// Shows a top-level widget, blocks all others, and dispatches messages for as long as `running` holds.
void runModal(QWidget* widget, const std::function<bool()>& running);
/// The same for one of Qt's dialogs, until it is finished. Returns its result.
int runModal(QDialog& dialog);
/// The modal widget that runs now, or null.
QWidget* topModal();
/// The widget that should own a new top-level one: the innermost modal one, else the main window.
QWidget* dialogOwner();
/// True when a modal widget keeps input from this one: every window but the innermost modal one and those
/// that it owns, such as its menus and Qt's own questions.
bool isBlocked(const QWidget* widget);

/// True when a message waits, painting included.
bool hasMessages();
/// Replaces the wait for the window system's events, so that a test can take its turn whenever the editor is
/// idle.
void setWaitHook(std::function<void()> wait);

}  // namespace kv::qt
