#include "platform/qt/input_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/composer.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv::qt {
namespace {

bool reportsMouse(QWidget* widget) {
    const Window::Node* node = findNode(widget);
    return node && node->handler &&
           (dynamic_cast<CanvasWidget*>(widget) || qobject_cast<QAbstractButton*>(widget));
}

void postMouse(QWidget* widget, const QMouseEvent& event) {
    if (!reportsMouse(widget) || !widget->isEnabled()) return;
    const QPoint pixel(qFloor(event.position().x()), qFloor(event.position().y()));
    const Point point = fromQt(pixel, widget->height());
    const InputState keys = inputState(event.modifiers(), event.buttons());
    if (event.type() == QEvent::MouseMove) return windowOf(widget).post(MouseMove{point, keys});

    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return;
    const MouseButton button = event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    const bool twice = event.type() == QEvent::MouseButtonDblClick;
    windowOf(widget).post(released ? Message(ButtonUp{button, point, keys})
                                   : ButtonDown{button, point, keys, twice});
}

/// A window of the window system sees each move once, also those over disabled controls.
void trackHover(const QWindow* window, const QEvent* event) {
    if (event->type() == QEvent::Leave) return pointerMovedOver(nullptr);
    if (event->type() != QEvent::MouseMove) return;
    const auto* move = static_cast<const QMouseEvent*>(event);
    QWidget* top = QWidget::find(window->winId());
    if (!top || move->buttons() != Qt::NoButton || QApplication::activePopupWidget() || isBlocked(top)) {
        return pointerMovedOver(nullptr);
    }
    QWidget* child = top->childAt(move->position().toPoint());
    pointerMovedOver(child ? child : top);
}

bool isTyping(const QWidget* focus, const KeyDown& press) {
    const bool editingKey = press.character != 0 || press.key == VirtualKey::Delete;
    return editingKey && !press.keys.ctrl && !press.keys.alt &&
           focus->testAttribute(Qt::WA_InputMethodEnabled);
}

/// QAction's shortcuts would clash with mnemonics, and die while a floating panel has the keyboard.
std::optional<Event> shortcutCommand(const QWidget* focus, const KeyDown& press) {
    MainWidget* main = MainWidget::instance();
    if (!main || topModal() || QApplication::activePopupWidget() || isTyping(focus, press))
        return std::nullopt;
    const Shortcut pressed = Shortcut::of(press);
    if (ChildWidget* child = main->currentChild()) {
        if (const auto id = child->commandFor(pressed)) return Event{windowOf(child), Command{*id}};
    }
    if (const auto id = main->commandFor(pressed)) return Event{windowOf(main), Command{*id}};
    return std::nullopt;
}

/// The message for a key that goes past the widget that has the focus.
std::optional<Event> interceptKey(QWidget* focus, const KeyDown& press) {
    auto* dialog = dynamic_cast<DialogWidget*>(focus->window());
    if (!dialog || !dialog->capturesKeys) return shortcutCommand(focus, press);
    const bool navigates =
        press.key != VirtualKey::None && press.key != VirtualKey::Delete && press.key < VirtualKey::F1;
    return navigates ? std::nullopt : std::optional(Event{windowOf(dialog), press});
}

bool isCanvas(const QWidget* widget) {
    return dynamic_cast<const CanvasWidget*>(widget) != nullptr;
}

/// The held input that is being handed to Qt now, and for a key, how it was typed.
const QEvent* delivering = nullptr;
std::optional<KeyDown> deliveredPress;

/// A key as Qt hands it to the widget with the focus, through its shortcuts first.
bool filterKey(QWidget* focus, QKeyEvent* event) {
    const KeyDown press = deliveredPress ? *deliveredPress : fromQt(*event);
    if (event->type() == QEvent::KeyRelease) {
        if (isCanvas(focus)) windowOf(focus).post(KeyUp{press.keys});
        return false;
    }
    std::optional<Event> intercepted = interceptKey(focus, press);
    const bool isEditors = intercepted.has_value();
    if (event->type() == QEvent::ShortcutOverride) {
        if (isEditors) event->accept();
    } else if (intercepted) {
        post(std::move(*intercepted));
    } else if (isCanvas(focus)) {
        windowOf(focus).post(press);
    }
    return isEditors;
}

bool isKey(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

bool isPointer(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave: return true;
        default: return false;
    }
}

bool isInput(const QEvent& event) {
    return isKey(event) || event.type() == QEvent::ShortcutOverride || isPointer(event);
}

QWidget* topWidgetOf(const QWindow* window) {
    return window ? QWidget::find(window->winId()) : nullptr;
}

bool isBlockedWindow(const QWindow* window) {
    const QWidget* top = topWidgetOf(window);
    return top && isBlocked(top);
}

/// Inside a loop of Qt's own, such as a context menu or a drag, input goes on at once, unless input from
/// before still waits.
bool waitsItsTurn() {
    return QThread::currentThread()->loopLevel() == 0 || holdsInput();
}

/// Input from the window system comes to a window, spontaneously.
bool isToBeHeld(const QEvent& event) {
    return &event != delivering && event.spontaneous() && isInput(event) && waitsItsTurn();
}

/// Text that an input method sends of its own accord, as it reads the keys, waits its turn like them. The
/// text that the editor delivers is the one being delivered.
bool isTextToBeHeld(const QEvent& event) {
    return event.type() == QEvent::InputMethod && !delivering && waitsItsTurn();
}

HeldPointer heldPointer(const QEvent& event) {
    HeldPointer pointer{.type = event.type()};
    if (event.type() == QEvent::Leave) return pointer;
    const auto& single = static_cast<const QSinglePointEvent&>(event);
    pointer.place = single.globalPosition();
    pointer.inWindow = single.position();
    pointer.button = single.button();
    pointer.buttons = single.buttons();
    pointer.modifiers = single.modifiers();
    pointer.device = single.pointingDevice();
    pointer.timestamp = single.timestamp();
    if (event.type() == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        pointer.wheelPixels = wheel.pixelDelta();
        pointer.wheelAngle = wheel.angleDelta();
        pointer.wheelPhase = wheel.phase();
        pointer.wheelInverted = wheel.inverted();
        pointer.source = wheel.source();
    } else if (event.type() != QEvent::Enter) {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        pointer.source = mouse.source();
        pointer.madeDoubleClick = mouse.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    }
    return pointer;
}

/// Qt tries a key's shortcuts before it delivers the key. The shortcut that answers is the one that is
/// there when the key is delivered from the queue, so none may answer now.
bool holdBack(QWindow* window, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
    } else if (isKey(*event)) {
        auto* key = static_cast<QKeyEvent*>(event);
        hold(HeldInput{window, HeldKey{std::shared_ptr<QKeyEvent>(key->clone()), fromQt(*key)}});
    } else {
        hold(HeldInput{window, heldPointer(*event)});
    }
    return true;
}

bool holdText(QWidget* widget, QEvent* event) {
    auto* text = static_cast<QInputMethodEvent*>(event);
    hold(HeldInput{widget->window()->windowHandle(),
                   HeldText{std::shared_ptr<QInputMethodEvent>(text->clone())}});
    return true;
}

/// The longest that input waits for a modal window that has just come up.
constexpr int kMostMilliseconds = 1000;

/// The modal window that the editor has shown last, until it has the keyboard. Keys and clicks wait for it,
/// once for each window and for a second at most from its showing: should the window manager not give it
/// the keyboard, they go to it all the same, and one that is minimized is never shown at all.
struct Arrival {
    QPointer<QWindow> window;
    QDeadlineTimer deadline;

    bool isComing() const { return window && window->isVisible() && !deadline.hasExpired(); }
};
Arrival arrival;

void arrive(QWindow* window) {
    if (!window || window == QGuiApplication::focusWindow()) return;
    arrival = {window, QDeadlineTimer(kMostMilliseconds)};
    window->requestActivate();
}

/// Lets Qt go on until the arriving window is as wanted, hidden or gone, or until its deadline.
void awaitArrival(const std::function<bool(const QWindow&)>& ready) {
    const QPointer<QWindow> window = arrival.window;
    QTimer wake;
    wake.start(5);
    while (window && window == arrival.window && arrival.isComing() && !ready(*window))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// A modal window that the editor has just shown takes the keyboard before the next key is delivered, as it
/// would have by the time the user typed it.
void awaitKeyboard() {
    if (QApplication::activePopupWidget() || QGuiApplication::modalWindow()) return;
    awaitArrival([](const QWindow& window) { return QGuiApplication::focusWindow() == &window; });
}

/// A click made over a modal window that has just come up waits until the window is on the screen.
void awaitExposure() {
    const QWidget* modal = topModal();
    if (!modal || modal->windowHandle() != arrival.window) return;
    awaitArrival([](const QWindow& window) { return window.isExposed(); });
}

/// The window that a key typed now would reach: a popup, a question that Qt asks of its own, the innermost
/// modal window, else the one that has the keyboard.
QWindow* keyboardWindow(const HeldInput& input) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QWindow* questioning = QGuiApplication::modalWindow()) return questioning;
    if (QWidget* modal = topModal(); modal && modal->isVisible()) return modal->windowHandle();
    // A window that has just been hidden may still be reported until the next one has the keyboard.
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->isVisible() && topWidgetOf(focus))
        return focus;
    // Another program has the keyboard now; the key was typed into this one.
    if (input.window && input.window->isVisible()) return input.window;
    QWidget* main = MainWidget::instance();
    return main ? main->windowHandle() : nullptr;
}

bool holdsButtonsFromBefore(const HeldPointer& pointer) {
    switch (pointer.type) {
        case QEvent::MouseButtonRelease: return true;
        case QEvent::MouseMove: return pointer.buttons != Qt::NoButton;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return (pointer.buttons & ~pointer.button) != Qt::NoButton;
        default: return false;
    }
}

/// The window that took the press that began with no button down, and with it the pointer until all buttons
/// are up, as the window system would.
QPointer<QWindow> pressedWindow;

/// The window that the pointer's input would reach now: the pointer comes into its own window and leaves it,
/// but a popup takes all else, as a window that has the pointer's buttons does. Input made over a window that
/// a modal window now blocks goes to the window at its place on the screen.
QWindow* pointerWindow(const HeldInput& input, const HeldPointer& pointer) {
    QWindow* window = input.window;
    const bool isThere = window && window->isVisible() && !isBlockedWindow(window);
    if (pointer.type == QEvent::Enter || pointer.type == QEvent::Leave) return isThere ? window : nullptr;
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (holdsButtonsFromBefore(pointer) && pressedWindow && pressedWindow->isVisible()) return pressedWindow;
    if (isThere) return window;
    QWidget* modal = topModal();
    if (!modal || !modal->isVisible()) return nullptr;
    QWindow* under = QGuiApplication::topLevelAt(pointer.place.toPoint());
    return under && !isBlockedWindow(under) ? under : nullptr;
}

const QPointingDevice* deviceOf(const HeldPointer& pointer) {
    return pointer.device ? pointer.device.data() : QPointingDevice::primaryPointingDevice();
}

/// A mouse event made afresh, with its point of its own.
class FreshMouseEvent : public QMouseEvent {
public:
    FreshMouseEvent(const HeldPointer& pointer, QPointF at)
        : QMouseEvent(pointer.type, at, at, pointer.place, pointer.button, pointer.buttons, pointer.modifiers,
                      pointer.source, deviceOf(pointer)) {
        m_doubleClick = pointer.madeDoubleClick;
        setTimestamp(pointer.timestamp);
    }
};

/// Where the input is in the window that it goes to, as the window system would have told that window.
QPointF placeIn(const QWindow& window, const HeldInput& input, const HeldPointer& pointer) {
    return &window == input.window ? pointer.inWindow : window.mapFromGlobal(pointer.place);
}

std::unique_ptr<QEvent> eventFor(const QWindow& window, const HeldInput& input, const HeldPointer& pointer) {
    const QPointF at = placeIn(window, input, pointer);
    switch (pointer.type) {
        case QEvent::Leave: return std::make_unique<QEvent>(QEvent::Leave);
        case QEvent::Enter: return std::make_unique<QEnterEvent>(at, at, pointer.place, deviceOf(pointer));
        default: return std::make_unique<FreshMouseEvent>(pointer, at);
    }
}

/// Sends input to a window, where the input filter lets it pass.
void sendHeld(QObject* receiver, QEvent* event) {
    const QEvent* outer = std::exchange(delivering, event);
    QCoreApplication::sendEvent(receiver, event);
    delivering = outer;
}

/// Qt passes the wheel up from the widget under the pointer to the one that scrolls only when the window
/// system sends it, so held wheel input is passed up here in the same way.
void sendWheel(const QWindow& window, const HeldInput& input, const HeldPointer& pointer) {
    QWidget* root = QApplication::activePopupWidget();
    if (!root) root = topWidgetOf(&window);
    if (!root) return;
    const QPointF inRoot = root->windowHandle() == &window ? placeIn(window, input, pointer)
                                                           : root->mapFromGlobal(pointer.place);
    QWidget* under = root->childAt(inRoot.toPoint());
    if (!under) under = root;
    QPointF at = under->mapFrom(root, inRoot);
    for (QPointer<QWidget> widget = under; widget; widget = widget->parentWidget()) {
        QWheelEvent wheel(at, pointer.place, pointer.wheelPixels, pointer.wheelAngle, pointer.buttons,
                          pointer.modifiers, pointer.wheelPhase, pointer.wheelInverted, pointer.source,
                          deviceOf(pointer));
        wheel.setTimestamp(pointer.timestamp);
        if (QCoreApplication::sendEvent(widget, &wheel) && wheel.isAccepted()) return;
        if (!widget || widget->isWindow() || widget->testAttribute(Qt::WA_NoMousePropagation)) return;
        at += widget->pos();
    }
}

/// True when the object takes typed text, as Qt's input method asks it.
bool takesText(QObject* object) {
    if (!object) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

/// Composes a key pressed for a widget that takes text; true when it has been used up so.
bool compose(const QWindow& window, const QKeyEvent& key) {
    static Composer composer;
    // A completer's list passes typed keys on to its field, which keeps the focus.
    QObject* focus = QApplication::activePopupWidget() ? QApplication::focusWidget() : window.focusObject();
    if (key.type() != QEvent::KeyPress || !takesText(focus)) return false;
    const Composer::Result result = composer.feed(key.nativeVirtualKey());
    if (result.passes) return false;
    if (!result.text.isEmpty()) {
        QInputMethodEvent text;
        text.setCommitString(result.text);
        sendHeld(focus, &text);
    }
    return true;
}

void deliverKey(const HeldInput& input, const HeldKey& key) {
    awaitKeyboard();
    QWindow* window = keyboardWindow(input);
    if (!window || compose(*window, *key.event)) return;
    const std::optional<KeyDown> outerPress = std::exchange(deliveredPress, key.press);
    // Sent, not spontaneous: so Qt's application object tries the shortcuts and mnemonics before the key
    // reaches the widget with the focus, as for a key from the window system.
    sendHeld(window, key.event.get());
    deliveredPress = outerPress;
}

void deliverText(const HeldInput& input, const HeldText& text) {
    awaitKeyboard();
    if (QWindow* window = keyboardWindow(input); window && window->focusObject())
        sendHeld(window->focusObject(), text.event.get());
}

void deliverPointer(const HeldInput& input, const HeldPointer& pointer) {
    if (pointer.type != QEvent::Enter && pointer.type != QEvent::Leave) awaitExposure();
    QWindow* window = pointerWindow(input, pointer);
    if (!window) return;
    if (pointer.type == QEvent::Wheel) return sendWheel(*window, input, pointer);
    const std::unique_ptr<QEvent> event = eventFor(*window, input, pointer);
    sendHeld(window, event.get());
    if (pointer.type == QEvent::MouseButtonPress && !holdsButtonsFromBefore(pointer)) pressedWindow = window;
    if (pointer.type == QEvent::MouseButtonRelease && pointer.buttons == Qt::NoButton)
        pressedWindow = nullptr;
}

/// The widget that a key typed now would reach.
QWidget* keyboardWidget(const HeldInput& input) {
    QWidget* top = topWidgetOf(keyboardWindow(input));
    if (!top) return nullptr;
    return top->focusWidget() ? top->focusWidget() : top;
}

std::optional<Event> messageOfKey(const HeldInput& input, const HeldKey& key) {
    QWidget* focus = keyboardWidget(input);
    if (!focus) return std::nullopt;
    if (key.event->type() == QEvent::KeyRelease) return Event{windowOf(focus), KeyUp{key.press.keys}};
    if (std::optional<Event> intercepted = interceptKey(focus, key.press)) return intercepted;
    return Event{windowOf(focus), key.press};
}

/// Text counts as a key typed into the widget that takes it.
std::optional<Event> messageOfText(const HeldInput& input) {
    QWidget* focus = keyboardWidget(input);
    if (!focus) return std::nullopt;
    return Event{windowOf(focus), KeyDown{}};
}

std::optional<Event> messageOfPointer(const HeldInput& input, const HeldPointer& pointer) {
    // Input that no window would take now may find one once a modal window has gone.
    QWindow* window = pointerWindow(input, pointer);
    QWidget* top = topWidgetOf(window ? window : input.window.data());
    if (!top) return std::nullopt;
    if (pointer.type == QEvent::Leave) return Event{windowOf(top), MouseLeave{}};
    const QPoint at = top->mapFromGlobal(pointer.place).toPoint();
    QWidget* child = top->childAt(at);
    QWidget* target = child ? child : top;
    const Point point = fromQt(target->mapFrom(top, at), target->height());
    const InputState keys = inputState(pointer.modifiers, pointer.buttons);
    const MouseButton button = pointer.button == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    switch (pointer.type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return Event{windowOf(target),
                         ButtonDown{button, point, keys, pointer.type == QEvent::MouseButtonDblClick}};
        case QEvent::MouseButtonRelease: return Event{windowOf(target), ButtonUp{button, point, keys}};
        default: return Event{windowOf(target), MouseMove{point, keys}};
    }
}

/// QUrl::toLocalFile would spoil a name that is no UTF-8.
std::vector<std::string> localFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.push_back(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
    return paths;
}

/// A window takes no drops on behalf of the panels that are docked in it.
bool isOverPanel(QWidget* widget, const QDropEvent& event) {
    QWidget* child = widget->childAt(event.position().toPoint());
    return widgetOf<DialogWidget>(windowOf(child).enclosingDialog()) != nullptr;
}

bool filterDrop(QWidget* widget, QDropEvent* event) {
    const Window::Node* node = findNode(widget);
    if (!node || !node->acceptsDrop) return false;
    std::vector<std::string> paths = localFiles(*event->mimeData());
    // Moves come only after an entry that was accepted.
    const bool welcome =
        event->type() == QEvent::DragMove || (!isBlocked(widget) && node->acceptsDrop(paths));
    const bool accepted = welcome && (event->type() == QEvent::DragEnter || !isOverPanel(widget, *event));
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(accepted);
    if (accepted && event->type() == QEvent::Drop) windowOf(widget).post(FilesDropped{std::move(paths)});
    return true;
}

/// Qt lets a button answer its mnemonic a moment later, by when the keys typed after it would go to the
/// dialog that the answer closes. Here it answers at once. A message box also takes a button's letter without
/// Alt.
bool clickAtOnce(QWidget* widget, QEvent* event) {
    QAbstractButton* button = nullptr;
    if (event->type() == QEvent::Shortcut) {
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous())
            button = qobject_cast<QAbstractButton*>(widget);
    } else if (auto* box = qobject_cast<QMessageBox*>(widget->window());
               box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
            for (QAbstractButton* each : box->buttons()) {
                if (!each->shortcut().isEmpty() && each->shortcut()[0].key() == key->key()) button = each;
            }
        }
    }
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}

}  // namespace

void deliverHeld(const HeldInput& input) {
    if (const auto* key = std::get_if<HeldKey>(&input.input)) return deliverKey(input, *key);
    if (const auto* text = std::get_if<HeldText>(&input.input)) return deliverText(input, *text);
    deliverPointer(input, std::get<HeldPointer>(input.input));
}

std::optional<Event> messageOfHeld(const HeldInput& input) {
    if (const auto* key = std::get_if<HeldKey>(&input.input)) return messageOfKey(input, *key);
    if (std::holds_alternative<HeldText>(input.input)) return messageOfText(input);
    return messageOfPointer(input, std::get<HeldPointer>(input.input));
}

namespace {

/// The window manager has given the keyboard to a window that a modal window blocks.
bool focusOnBlocked = false;

}  // namespace

InputFilter::InputFilter() {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [](const QWindow* focus) {
        // A modal window that has the keyboard no longer holds keys for it.
        if (focus && focus == arrival.window) arrival = {};
        focusOnBlocked = focus && isBlockedWindow(focus);
    });
}

void bringModalForward() {
    if (!std::exchange(focusOnBlocked, false)) return;
    QWidget* modal = topModal();
    const QWindow* focus = QGuiApplication::focusWindow();
    if (modal && modal->isVisible() && focus && isBlockedWindow(focus)) modal->activateWindow();
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationDeactivate) interruptPrivateLoops();
    if (watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (isToBeHeld(*event)) return holdBack(window, event);
        // Inside a loop of Qt's own, input for the windows that a modal window blocks goes nowhere, as a
        // click that closes a menu and that Qt passes on to the window under it.
        if (isInput(*event) && event != delivering && isBlockedWindow(window)) return true;
        trackHover(window, event);
    }
    if (!watched->isWidgetType()) return false;

    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: postMouse(widget, *static_cast<QMouseEvent*>(event)); return false;
        case QEvent::Leave:
            if (reportsMouse(widget)) windowOf(widget).post(MouseLeave{});
            return false;
        case QEvent::Show:
            if (widget == topModal()) arrive(widget->windowHandle());
            return false;
        case QEvent::InputMethod: return isTextToBeHeld(*event) && holdText(widget, event);
        case QEvent::Shortcut: return clickAtOnce(widget, event);
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease: return filterKey(widget, static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress:
            return clickAtOnce(widget, event) || filterKey(widget, static_cast<QKeyEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return filterDrop(widget, static_cast<QDropEvent*>(event));
        default: return false;
    }
}

}  // namespace kv::qt
