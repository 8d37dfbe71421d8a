#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/qt/screen.h"

// Last: its macros would spoil Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kv::qt {
namespace {

Display* x11Display() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

/// The items of a property of 32-bit items, which Xlib hands out as longs; none when it is missing or of
/// another type.
std::vector<long> propertyOf(Display* display, ::Window window, const char* name, Atom type, long most) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False, type,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        actualType == type && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

/// Left, right, top and bottom, as _NET_FRAME_EXTENTS holds them.
std::optional<QMargins> readFrameExtents(Display* display, ::Window window) {
    const std::vector<long> values = propertyOf(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (values.size() != 4) return std::nullopt;
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

bool isSupported(Display* display, const char* name) {
    const auto wanted = long(XInternAtom(display, name, False));
    constexpr long kMostAtoms = 1024;
    const std::vector<long> atoms =
        propertyOf(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM, kMostAtoms);
    return std::ranges::find(atoms, wanted) != atoms.end();
}

/// The window manager answers by setting _NET_FRAME_EXTENTS on the window.
void requestFrameExtents(Display* display, ::Window window) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(display);
}

}  // namespace

QWindow* rootWindow() {
    static QPointer<QWindow> root;
    Display* display = x11Display();
    if (!root && display) {
        root = QWindow::fromWinId(DefaultRootWindow(display));
        static_cast<QObject*>(root)->setParent(qGuiApp);
    }
    return root;
}

QMargins frameExtents(QWidget* window) {
    Display* display = x11Display();
    if (!display) return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const auto id = ::Window(window->winId());
    if (const std::optional<QMargins> extents = readFrameExtents(display, id)) return *extents;

    // A window manager may answer the request only for a window that it has framed already, and frame a
    // window a moment after it is shown: then the extents are looked for once it is shown. Once in vain is
    // enough for either state of the window.
    const bool shown = window->isVisible();
    const char* lookedInVain = shown ? "frameExtentsLookedForShown" : "frameExtentsLookedForHidden";
    if (window->property(lookedInVain).toBool() ||
        !isSupported(display, shown ? "_NET_FRAME_EXTENTS" : "_NET_REQUEST_FRAME_EXTENTS"))
        return {};

    // Qt reads the events on a thread of its own, so the answer is looked for rather than waited for.
    if (!shown) requestFrameExtents(display, id);
    constexpr auto kPatience = std::chrono::milliseconds(500);
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (const std::optional<QMargins> extents = readFrameExtents(display, id)) return *extents;
    }
    window->setProperty(lookedInVain, true);
    return {};
}

void markModal(QWidget* window) {
    Display* display = x11Display();
    if (!display || window->isVisible()) return;
    // Qt adds the states that it sets itself to those already there when it maps the window.
    const auto id = ::Window(window->winId());
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&modal), 1);
    XFlush(display);
}

}  // namespace kv::qt
