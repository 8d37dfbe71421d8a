#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kv {

/// Things whose release waits for the main window's timer.
template <typename T>
class DeferredQueue {
public:
    /// Asks for the timer. Things queued before this is set wait for a later request.
    std::function<void()> startTimer;

    void append(T thing) {
        waiting_.push_back(thing);
        if (startTimer && !std::exchange(timerRunning_, true)) startTimer();
    }

    /// Empties the queue; the next `append` starts the timer again.
    [[nodiscard]] std::vector<T> takeAll() {
        timerRunning_ = false;
        return std::exchange(waiting_, {});
    }

    bool empty() const { return waiting_.empty(); }

private:
    std::vector<T> waiting_;
    bool timerRunning_ = false;
};

}  // namespace kv
