#include "support/editor/fiber.h"

// The sanitizer has to be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#define __sanitizer_start_switch_fiber(...)
#define __sanitizer_finish_switch_fiber(...)
#endif

namespace kv::test {
namespace {

constexpr std::size_t kStackSize = 8 << 20;
Fiber* resumed = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)), stack_(kStackSize) {
    getcontext(&own_);
    own_.uc_stack = {.ss_sp = stack_.data(), .ss_size = stack_.size()};
    makecontext(&own_, enter, 0);
    // Else the sanitizer would clear its notes on the whole stack at every switch.
    own_.uc_stack = {};
}

void Fiber::enter() {
    Fiber& fiber = *resumed;
    __sanitizer_finish_switch_fiber(nullptr, &fiber.callerStack_, &fiber.callerStackSize_);
    fiber.body_();
    fiber.finished_ = true;
    fiber.pause();
}

void Fiber::resume() {
    if (finished_) return;
    resumed = this;
    running_ = true;
    [[maybe_unused]] void* saved = nullptr;
    __sanitizer_start_switch_fiber(&saved, stack_.data(), stack_.size());
    swapcontext(&caller_, &own_);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
    running_ = false;
}

void Fiber::pause() {
    [[maybe_unused]] void* saved = nullptr;
    __sanitizer_start_switch_fiber(finished_ ? nullptr : &saved, callerStack_, callerStackSize_);
    swapcontext(&own_, &caller_);
    __sanitizer_finish_switch_fiber(saved, &callerStack_, &callerStackSize_);
}

}  // namespace kv::test
