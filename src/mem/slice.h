#pragma once

namespace kv {

/// Base of one floor's share of the program's state. The application derives from every share; the floor
/// reaches its own through `current`, without knowing the application.
template <typename State>
class Slice {
public:
    static State& current() { return static_cast<State&>(*instance); }

    Slice(const Slice&) = delete;
    Slice& operator=(const Slice&) = delete;

protected:
    Slice() { instance = this; }
    ~Slice() { instance = nullptr; }

private:
    static inline Slice* instance = nullptr;
};

}  // namespace kv
