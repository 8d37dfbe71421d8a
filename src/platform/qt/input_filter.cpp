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
#include <QWindow>
#include <cstring>
#include <functional>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include "platform/qt/canvas_widget.h"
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
const KeyDown* deliveredPress = nullptr;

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

bool isKeyOrShortcut(const QEvent& event) {
    return isKey(event) || event.type() == QEvent::ShortcutOverride;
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

/// Input from the window system comes to a window, spontaneously. Inside a loop of Qt's own, such as a drag
/// from a file dialog, it goes on at once: the editor's queue does not run there.
bool isToBeHeld(const QEvent& event) {
    return &event != delivering && event.spontaneous() && (isKeyOrShortcut(event) || isPointer(event)) &&
           QThread::currentThread()->loopLevel() == 0;
}

HeldPointer heldPointer(const QEvent& event) {
    HeldPointer pointer{.type = event.type()};
    if (event.type() == QEvent::Leave) return pointer;
    const auto& single = static_cast<const QSinglePointEvent&>(event);
    pointer.place = single.globalPosition();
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

QWidget* topWidgetOf(const QWindow* window) {
    return window ? QWidget::find(window->winId()) : nullptr;
}

/// The longest that input waits for a window that has just come up.
constexpr int kMostMilliseconds = 1000;

/// Lets Qt go on until the window is as wanted or hidden, or until the deadline.
void awaitWindow(const QWidget* window, const std::function<bool(const QWindow*)>& ready,
                 const QDeadlineTimer& deadline) {
    const QWindow* handle = window->windowHandle();
    QTimer wake;
    wake.start(5);
    while (!ready(handle) && window->isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// A modal window that the editor has just shown takes the keyboard before the next key is delivered, as it
/// would have by the time the user typed it. Should the window manager not give it the keyboard, the key goes
/// to it all the same.
void awaitActivation(QWidget* window) {
    const auto active = [](const QWindow* handle) { return QGuiApplication::focusWindow() == handle; };
    if (!window->windowHandle() || active(window->windowHandle())) return;
    window->activateWindow();
    awaitWindow(window, active, QDeadlineTimer(kMostMilliseconds));
}

/// The modal window shown last, and until when a click made over its place may wait for it to be on the
/// screen: a second from its showing, for one that the user has minimized is not on the screen at all.
QPointer<QWidget> arriving;
QDeadlineTimer arrival;

void noteShown(QWidget* widget) {
    if (widget != topModal()) return;
    arriving = widget;
    arrival = QDeadlineTimer(kMostMilliseconds);
}

void awaitExposure(const QWidget* window) {
    if (window != arriving || !window->windowHandle()) return;
    awaitWindow(
        window, [](const QWindow* handle) { return handle->isExposed(); }, arrival);
}

/// The window that a key typed now would reach.
QWindow* keyboardWindow(const HeldInput& input, bool mayWait) {
    if (QWidget* modal = topModal(); modal && modal->isVisible()) {
        if (mayWait) awaitActivation(modal);
        return modal->windowHandle();
    }
    // A window that has just been hidden may still be reported until the next one has the keyboard.
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->isVisible() && topWidgetOf(focus))
        return focus;
    // Another program has the keyboard now; the key was typed into this one.
    if (input.window && input.window->isVisible()) return input.window;
    QWidget* main = MainWidget::instance();
    return main ? main->windowHandle() : nullptr;
}

bool isBlockedWindow(const QWindow* window) {
    const QWidget* top = topWidgetOf(window);
    return top && isBlocked(top);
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
/// a modal window now blocks goes to the window at its place on the screen, once a modal window that has just
/// come up is shown there.
QWindow* pointerWindow(const HeldInput& input, const HeldPointer& pointer, bool mayWait) {
    QWindow* window = input.window;
    const bool isThere = window && window->isVisible() && !isBlockedWindow(window);
    if (pointer.type == QEvent::Enter || pointer.type == QEvent::Leave) return isThere ? window : nullptr;
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (holdsButtonsFromBefore(pointer) && pressedWindow && pressedWindow->isVisible()) return pressedWindow;
    if (isThere) return window;
    QWidget* modal = topModal();
    if (!modal || !modal->isVisible()) return nullptr;
    if (mayWait) awaitExposure(modal);
    QWindow* under = QGuiApplication::topLevelAt(pointer.place.toPoint());
    return under && !isBlockedWindow(under) ? under : nullptr;
}

/// A mouse event made afresh, with its point of its own.
class FreshMouseEvent : public QMouseEvent {
public:
    FreshMouseEvent(const HeldPointer& pointer, QPointF at)
        : QMouseEvent(pointer.type, at, at, pointer.place, pointer.button, pointer.buttons, pointer.modifiers,
                      pointer.source, pointer.device) {
        m_doubleClick = pointer.madeDoubleClick;
        setTimestamp(pointer.timestamp);
    }
};

std::unique_ptr<QEvent> eventFor(const QWindow& window, const HeldPointer& pointer) {
    const QPointF at = window.mapFromGlobal(pointer.place);
    switch (pointer.type) {
        case QEvent::Leave: return std::make_unique<QEvent>(QEvent::Leave);
        case QEvent::Enter: return std::make_unique<QEnterEvent>(at, at, pointer.place, pointer.device);
        case QEvent::Wheel: {
            auto wheel = std::make_unique<QWheelEvent>(
                at, pointer.place, pointer.wheelPixels, pointer.wheelAngle, pointer.buttons,
                pointer.modifiers, pointer.wheelPhase, pointer.wheelInverted, pointer.source, pointer.device);
            wheel->setTimestamp(pointer.timestamp);
            return wheel;
        }
        default: return std::make_unique<FreshMouseEvent>(pointer, at);
    }
}

/// Sends input to a window, where the input filter lets it pass.
void sendHeld(QWindow* window, QEvent* event) {
    const QEvent* outer = std::exchange(delivering, event);
    QCoreApplication::sendEvent(window, event);
    delivering = outer;
}

void deliverKey(const HeldInput& input, const HeldKey& key) {
    QWindow* window = keyboardWindow(input, true);
    if (!window) return;
    const KeyDown* outerPress = std::exchange(deliveredPress, &key.press);
    // Sent, not spontaneous: so Qt's application object tries the shortcuts and mnemonics before the key
    // reaches the widget with the focus, as for a key from the window system.
    sendHeld(window, key.event.get());
    deliveredPress = outerPress;
}

void deliverPointer(const HeldInput& input, const HeldPointer& pointer) {
    QWindow* window = pointerWindow(input, pointer, true);
    if (!window) return;
    const std::unique_ptr<QEvent> event = eventFor(*window, pointer);
    sendHeld(window, event.get());
    if (pointer.type == QEvent::MouseButtonPress && !holdsButtonsFromBefore(pointer)) pressedWindow = window;
    if (pointer.type == QEvent::MouseButtonRelease && pointer.buttons == Qt::NoButton)
        pressedWindow = nullptr;
}

std::optional<Event> messageOfKey(const HeldInput& input, const HeldKey& key) {
    QWidget* top = topWidgetOf(keyboardWindow(input, false));
    if (QWidget* popup = QApplication::activePopupWidget()) top = popup;
    if (!top) return std::nullopt;
    QWidget* focus = top->focusWidget() ? top->focusWidget() : top;
    if (key.event->type() == QEvent::KeyRelease) return Event{windowOf(focus), KeyUp{key.press.keys}};
    if (std::optional<Event> intercepted = interceptKey(focus, key.press)) return intercepted;
    return Event{windowOf(focus), key.press};
}

std::optional<Event> messageOfPointer(const HeldInput& input, const HeldPointer& pointer) {
    // Input that no window would take now may find one once a modal window has gone.
    QWindow* window = pointerWindow(input, pointer, false);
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
    deliverPointer(input, std::get<HeldPointer>(input.input));
}

std::optional<Event> messageOfHeld(const HeldInput& input) {
    if (const auto* key = std::get_if<HeldKey>(&input.input)) return messageOfKey(input, *key);
    return messageOfPointer(input, std::get<HeldPointer>(input.input));
}

BlockedKeys::BlockedKeys() {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focus) {
        if (modal_ && focus == modal_->windowHandle() && sent_ == 0) sendAgain();
    });
}

bool BlockedKeys::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // A key that comes back has its last chance; were it kept again, it would go round for as long as the
    // window manager keeps the keyboard elsewhere.
    constexpr std::uint8_t kSent = 0x80;
    const auto kind = std::uint8_t(event->response_type & ~kSent);
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    if (event->response_type & kSent) {
        if (sent_ > 0 && --sent_ == 0 && !keys_.empty()) sendAgain();
        return false;
    }
    // Once one key waits, those typed after it wait behind it.
    if (keys_.empty() && sent_ == 0) {
        QWidget* modal = topModal();
        if (!modal || !modal->isVisible() || !modal->windowHandle() || QApplication::activePopupWidget())
            return false;
        const QWindow* focus = QGuiApplication::focusWindow();
        const QWidget* target = topWidgetOf(focus);
        if (focus == modal->windowHandle() || (target && !isBlocked(target))) return false;
        modal_ = modal;
        modal->activateWindow();
        // Should the window manager not give it the keyboard, the keys go to it all the same after a while.
        QTimer::singleShot(kMostMilliseconds, this, [this] {
            if (sent_ == 0) sendAgain();
        });
    }
    std::memcpy(keys_.emplace_back().data(), event, sizeof(Key));
    if (modal_ && QGuiApplication::focusWindow() == modal_->windowHandle() && sent_ == 0) sendAgain();
    return true;
}

void BlockedKeys::sendAgain() {
    static_assert(sizeof(xcb_key_press_event_t) == std::tuple_size_v<Key>);
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!modal_ || !x11) {
        keys_.clear();
        return;
    }
    const auto window = xcb_window_t(modal_->winId());
    for (Key& key : keys_) {
        reinterpret_cast<xcb_key_press_event_t*>(key.data())->event = window;
        xcb_send_event(x11->connection(), 0, window, XCB_EVENT_MASK_NO_EVENT, key.data());
    }
    xcb_flush(x11->connection());
    sent_ = int(keys_.size());
    keys_.clear();
}

quint64 HeldInput::time() const {
    if (const auto* key = std::get_if<HeldKey>(&input)) return key->event->timestamp();
    return std::get<HeldPointer>(input).timestamp;
}

namespace {

int inputExtension(xcb_connection_t* connection) {
    constexpr std::string_view kName = "XInputExtension";
    const xcb_query_extension_cookie_t cookie =
        xcb_query_extension(connection, std::uint16_t(kName.size()), kName.data());
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->present ? reply->major_opcode : -1;
}

Qt::MouseButton buttonOf(std::uint32_t number) {
    switch (number) {
        case 1: return Qt::LeftButton;
        case 2: return Qt::MiddleButton;
        case 3: return Qt::RightButton;
        case 8: return Qt::BackButton;
        case 9: return Qt::ForwardButton;
        default: return Qt::NoButton;
    }
}

Qt::KeyboardModifiers modifiersOf(std::uint32_t state) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, state & XCB_MOD_MASK_SHIFT);
    modifiers.setFlag(Qt::ControlModifier, state & XCB_MOD_MASK_CONTROL);
    modifiers.setFlag(Qt::AltModifier, state & XCB_MOD_MASK_1);
    modifiers.setFlag(Qt::MetaModifier, state & XCB_MOD_MASK_4);
    return modifiers;
}

/// A button or a move as Qt would report it: the buttons held after it.
HeldPointer pointerOf(const xcb_input_button_press_event_t& event) {
    HeldPointer pointer;
    pointer.type = event.event_type == XCB_INPUT_MOTION         ? QEvent::MouseMove
                   : event.event_type == XCB_INPUT_BUTTON_PRESS ? QEvent::MouseButtonPress
                                                                : QEvent::MouseButtonRelease;
    constexpr double kUnit = 65536.0;
    pointer.place = QPointF(event.root_x / kUnit, event.root_y / kUnit);
    if (pointer.type != QEvent::MouseMove) pointer.button = buttonOf(event.detail);
    // The buttons that were down before the event, one bit for each.
    const auto* mask = reinterpret_cast<const std::uint32_t*>(&event + 1);
    for (std::uint32_t number = 1; number < 32 * std::uint32_t(event.buttons_len); ++number) {
        if (mask[number / 32] & (1U << (number % 32))) pointer.buttons |= buttonOf(number);
    }
    pointer.buttons.setFlag(pointer.button, pointer.type == QEvent::MouseButtonPress);
    pointer.modifiers = modifiersOf(event.mods.effective);
    pointer.device = QPointingDevice::primaryPointingDevice();
    pointer.timestamp = event.time;
    return pointer;
}

}  // namespace

bool BlockedPointer::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) {
    if (type != "xcb_generic_event_t") return false;
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
    if ((generic->response_type & 0x7f) != XCB_GE_GENERIC || extension_ < 0) return false;
    if (extension_ == 0) {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        extension_ = x11 ? inputExtension(x11->connection()) : -1;
    }
    if (generic->extension != extension_) return false;
    const auto& event = *static_cast<const xcb_input_button_press_event_t*>(message);
    const bool isButton =
        event.event_type == XCB_INPUT_BUTTON_PRESS || event.event_type == XCB_INPUT_BUTTON_RELEASE;
    const Qt::MouseButton button = isButton ? buttonOf(event.detail) : Qt::NoButton;
    // The wheel, which turns as buttons 4 to 7, is left to Qt: over a blocked window it scrolls nothing.
    if (isButton ? button == Qt::NoButton : event.event_type != XCB_INPUT_MOTION) return false;
    QWidget* top = QWidget::find(WId(event.event));
    if (!top || !top->windowHandle() || QThread::currentThread()->loopLevel() != 0) return false;
    // Once a press has been taken here, so are the moves and the release that belong to it, whatever blocks
    // them by then: Qt would see a release that it never saw pressed, and moves without the button.
    const bool goesOn = taken_ != Qt::NoButton;
    const bool blocked = isBlocked(top) && !QApplication::activePopupWidget();
    switch (event.event_type) {
        case XCB_INPUT_BUTTON_PRESS:
            if (!goesOn && !blocked) return false;
            taken_ |= button;
            break;
        case XCB_INPUT_BUTTON_RELEASE:
            if (!taken_.testFlag(button)) return false;
            taken_ &= ~button;
            break;
        default:
            if (!goesOn && !blocked) return false;
    }
    hold(HeldInput{top->windowHandle(), pointerOf(event), true});
    return true;
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationDeactivate) interruptPrivateLoops();
    if (watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (isToBeHeld(*event)) return holdBack(window, event);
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
        case QEvent::Show: noteShown(widget); return false;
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
