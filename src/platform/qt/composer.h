#pragma once

#include <QString>

struct xkb_context;
struct xkb_compose_table;
struct xkb_compose_state;

namespace kv::qt {

/// Keys that make one character together, such as a dead key and a letter, are composed by Qt's input method
/// as they are read, for the widget that takes text then. Keys typed ahead are read while the widget that
/// they are for may not be there yet, so they are composed as they are delivered instead, in the same way and
/// from the same table of the user's locale.
class Composer {
public:
    Composer();
    ~Composer();
    Composer(const Composer&) = delete;
    Composer& operator=(const Composer&) = delete;

    /// What a key pressed gives: itself, nothing while a sequence goes on or after it was broken off, or the
    /// text that the sequence makes.
    struct Result {
        bool passes = true;
        QString text;
    };
    Result feed(quint32 symbol);

private:
    xkb_context* context_ = nullptr;
    xkb_compose_table* table_ = nullptr;
    xkb_compose_state* state_ = nullptr;
};

}  // namespace kv::qt
