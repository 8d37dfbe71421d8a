#pragma once

#include <functional>
#include <vector>

#include <ucontext.h>

namespace kv::test {

/// A second stack on the same thread. The editor runs on it, so that a test reads from top to bottom even
/// while the editor sits in a modal dialog or a private loop.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    /// Runs the body until it pauses or ends.
    void resume();
    /// Called by the body: goes back to whoever resumed it.
    void pause();
    bool finished() const { return finished_; }
    bool running() const { return running_; }

private:
    static void enter();

    std::function<void()> body_;
    std::vector<char> stack_;
    ucontext_t own_{};
    ucontext_t caller_{};
    const void* callerStack_ = nullptr;
    std::size_t callerStackSize_ = 0;
    bool running_ = false;
    bool finished_ = false;
};

}  // namespace kv::test
