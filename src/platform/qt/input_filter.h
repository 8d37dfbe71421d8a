#pragma once

#include <QObject>

namespace kv::qt {

/// Sees every event of the program first, and turns mouse, keys, shortcuts and drops into messages.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kv::qt
