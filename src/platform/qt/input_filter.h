#pragma once

#include <QKeyEvent>
#include <memory>

#include "platform/message_loop.h"

namespace kv::qt {

/// Sees every event of the program first, and turns mouse, keys, shortcuts and drops into messages.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// A key press or release as the user typed it, before the window that it is for is chosen.
struct TypedKey {
    std::shared_ptr<const QKeyEvent> event;
    /// As they were when the key was typed.
    KeyDown press;
};

struct KeyRoute {
    Event event;
    /// The window is a control of Qt's own, which handles the key itself.
    bool toControl = false;
};

/// Where the key would go if it were typed now.
KeyRoute routeTypedKey(const TypedKey& key);

}  // namespace kv::qt
