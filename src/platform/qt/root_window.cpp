#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "platform/qt/screen.h"

// Last: its macros would spoil Qt's headers.
#include <X11/Xlib.h>

namespace kv::qt {

QWindow* rootWindow() {
    static QPointer<QWindow> root;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!root && x11 && x11->display()) {
        root = QWindow::fromWinId(DefaultRootWindow(x11->display()));
        static_cast<QObject*>(root)->setParent(qGuiApp);
    }
    return root;
}

}  // namespace kv::qt
