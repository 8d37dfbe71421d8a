#include "platform/qt/queue.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <deque>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/input_filter.h"
#include "platform/qt/node.h"
#include "platform/qt/screen.h"

namespace kv::qt {
namespace {

/// A message for its window, or input that Qt has not seen yet.
using Waiting = std::variant<Event, HeldInput>;

std::deque<Waiting> waiting;
std::vector<QPointer<QWidget>> modals;
std::function<void()> waitHook;
int interruptions = 0;
bool quitting = false;
/// True while the editor's code handles a message or held input is delivered, false while Qt delivers the
/// window system's events.
bool handling = false;
/// A delivery of held input is asked for in the loop of Qt's own that runs now.
bool drainAsked = false;

bool isHeld(const Waiting& entry) {
    return std::holds_alternative<HeldInput>(entry);
}

bool isMouseOrKey(const Message& message) {
    return isOneOf<MouseMove, MouseLeave, ButtonDown, ButtonUp, KeyDown, KeyUp>(message);
}

bool isOfSecondButton(const Message& message) {
    const auto* press = std::get_if<ButtonDown>(&message);
    const auto* release = std::get_if<ButtonUp>(&message);
    return (press && press->button == MouseButton::Right) ||
           (release && release->button == MouseButton::Right);
}

/// A request of the user's that may free or replace anything.
bool isOrder(const Message& message) {
    return isOneOf<Command, ControlEvent, Close, FilesDropped>(message);
}

/// Input may have been waiting since before a modal window came up; that window blocks it all the same.
bool isDeliverable(const Event& event) {
    if (!event.window) return false;
    const bool input = isOrder(event.message) || isOneOf<MouseMove, ButtonDown, KeyDown>(event.message);
    return !input || !isBlocked(widgetOf(event.window));
}

bool isInQtLoop() {
    return QThread::currentThread()->loopLevel() > 0;
}

/// Held input is handed to Qt now; the messages that it makes come next.
void deliver(const HeldInput& input) {
    const bool wasHandling = std::exchange(handling, true);
    deliverHeld(input);
    handling = wasHandling;
}

void askForDrain();

/// The editor's loops never run inside a loop of Qt's own, which held input may start: a context menu, a
/// drag, a file dialog's question. There the input behind it is delivered from Qt's loop, one at a time and
/// in its order, so that Qt handles whatever each one brings before the next.
void drain() {
    drainAsked = false;
    if (!isInQtLoop()) return;
    const auto next = std::ranges::find_if(waiting, isHeld);
    if (next == waiting.end()) return;
    const HeldInput input = std::get<HeldInput>(std::move(*next));
    waiting.erase(next);
    // Asked before, since the input may start a loop of its own.
    askForDrain();
    deliver(input);
}

void askForDrain() {
    if (drainAsked || !holdsInput()) return;
    drainAsked = true;
    QMetaObject::invokeMethod(qApp, &drain, Qt::QueuedConnection);
}

/// The next message, or nothing once held input has been delivered: that may have ended the loop that asks,
/// as a button that closes a dialog does. Painting comes last, so that it catches up with a whole burst of
/// input at once.
std::optional<Event> takeMessage(bool& deliveredInput) {
    while (!waiting.empty()) {
        Waiting entry = std::move(waiting.front());
        waiting.pop_front();
        if (auto* input = std::get_if<HeldInput>(&entry)) {
            askForDrain();
            deliver(*input);
            // What Qt's own controls do in answer, such as a completer that reads a folder, comes in before
            // the next input, as it would between two keys that the user types.
            QCoreApplication::processEvents();
            deliveredInput = true;
            return std::nullopt;
        }
        if (Event& event = std::get<Event>(entry); isDeliverable(event)) return std::move(event);
    }
    return CanvasWidget::takeNextPaint();
}

void waitForEvents() {
    bringModalForward();
    const bool wasHandling = std::exchange(handling, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (waitHook) {
        waitHook();
    } else {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    handling = wasHandling;
}

/// The next message; nothing as soon as `running` no longer holds.
std::optional<Event> getMessage(const std::function<bool()>& running) {
    while (running()) {
        bool deliveredInput = false;
        if (auto event = takeMessage(deliveredInput)) return event;
        if (!deliveredInput) waitForEvents();
    }
    return std::nullopt;
}

void dispatchWhile(const std::function<bool()>& running) {
    while (const auto event = getMessage(running)) send(*event);
}

}  // namespace

void post(Event event) {
    // What follows from the message that is handled, or from the input that is delivered, comes before the
    // input that was made after it.
    waiting.insert(handling ? std::ranges::find_if(waiting, isHeld) : waiting.end(), std::move(event));
}

void hold(HeldInput input) {
    waiting.emplace_back(std::move(input));
    if (isInQtLoop()) askForDrain();
}

bool holdsInput() {
    return std::ranges::any_of(waiting, isHeld);
}

void send(const Event& event) {
    if (!event.window) return;
    // A copy, because the handler may destroy its window.
    const MessageHandler handler = event.window.node()->handler;
    if (!handler) return;
    const bool wasHandling = std::exchange(handling, true);
    handler(event.message);
    handling = wasHandling;
}

void discard(const std::function<bool(const Event&)>& unwanted, int most) {
    std::erase_if(waiting, [&](const Waiting& entry) {
        const auto* input = std::get_if<HeldInput>(&entry);
        const std::optional<Event> event = input ? messageOfHeld(*input) : std::get<Event>(entry);
        // Input for a window that has gone would come to nothing anyway.
        if (!event) return true;
        if (most == 0 || !unwanted(*event)) return false;
        --most;
        return true;
    });
}

void discardTimer(const Window& window, int id) {
    discard([&](const Event& event) {
        const auto* timer = std::get_if<Timer>(&event.message);
        return timer && timer->id == id && event.window == window;
    });
}

void interruptPrivateLoops() {
    ++interruptions;
}

void runModal(QWidget* widget, const std::function<bool()>& running) {
    interruptPrivateLoops();
    const bool waitPointerShown = QApplication::overrideCursor() != nullptr;
    if (waitPointerShown) QApplication::setOverrideCursor(Qt::ArrowCursor);

    // Qt is not told that the window is modal: it would drop the input for the others that it has not read
    // yet, though input typed ahead may be for this window, and by its turn for whatever comes after it. The
    // queue keeps input from the other windows instead (`isBlocked`), and the window manager is told.
    modals.emplace_back(widget);
    markModal(widget);
    widget->show();
    dispatchWhile(running);
    modals.pop_back();

    if (waitPointerShown) QApplication::restoreOverrideCursor();
}

int runModal(QDialog& dialog) {
    runModal(&dialog, [&] { return dialog.isVisible(); });
    return dialog.result();
}

QWidget* topModal() {
    return modals.empty() ? nullptr : modals.back().data();
}

QWidget* dialogOwner() {
    const auto shown = std::find_if(modals.rbegin(), modals.rend(),
                                    [](const QWidget* modal) { return modal && modal->isVisible(); });
    return shown != modals.rend() ? shown->data() : MainWidget::instance();
}

bool isBlocked(const QWidget* widget) {
    if (modals.empty()) return false;
    const QWidget* modal = topModal();
    for (const QWidget* owner = widget->window(); owner; owner = owner->parentWidget()) {
        if (owner == modal) return false;
    }
    return true;
}

bool hasMessages() {
    return !waiting.empty() || CanvasWidget::anyNeedsPaint();
}

void setWaitHook(std::function<void()> wait) {
    waitHook = std::move(wait);
}

}  // namespace kv::qt

namespace kv {

void runMessageLoop() {
    qt::quitting = false;
    qt::dispatchWhile([] { return !qt::quitting; });
}

void quitMessageLoop() {
    qt::quitting = true;
}

PrivateLoop::PrivateLoop(Window owner) : owner_(std::move(owner)), interruptionsAtStart_(qt::interruptions) {}

std::optional<Event> PrivateLoop::next() {
    const auto running = [this] { return owner_.isVisible() && qt::interruptions == interruptionsAtStart_; };
    while (auto event = qt::getMessage(running)) {
        if (qt::isMouseOrKey(event->message)) return event;

        const bool anotherActivated = isOneOf<Activated>(event->message) &&
                                      !qt::widgetOf(event->window)->isAncestorOf(qt::widgetOf(owner_));
        if (anotherActivated || qt::isOrder(event->message) ||
            isOneOf<Minimized, ProgramEnded>(event->message)) {
            putBack(std::move(*event));
            qt::interruptPrivateLoops();
        } else {
            dispatch(*event);
        }
    }
    return std::nullopt;
}

std::optional<MouseMove> PrivateLoop::nextDragMove(SecondButton second) {
    while (auto event = next()) {
        if (second == SecondButton::Ignored && qt::isOfSecondButton(event->message)) continue;
        const auto* move = std::get_if<MouseMove>(&event->message);
        // A move with no button down means that the release was lost.
        if (isOneOf<ButtonDown, ButtonUp>(event->message) || (move && !move->keys.anyButton())) {
            putBack(std::move(*event));
            break;
        }
        if (move && event->window == owner_) return *move;
        if (!move) dispatch(*event);
    }
    return std::nullopt;
}

void PrivateLoop::putBack(Event event) {
    qt::waiting.push_front(std::move(event));
}

void PrivateLoop::dispatch(const Event& event) {
    qt::send(event);
}

}  // namespace kv
