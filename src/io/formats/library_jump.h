#pragma once

#include <csetjmp>

namespace kv {

/// Makes calls into a C library that reports an error by jumping to `target`; false when it did. The jump
/// runs no destructor, so whatever has one must live outside `calls` and the functions that it calls.
template <typename Calls>
[[nodiscard]] bool runsWithoutJump(std::jmp_buf& target, const Calls& calls) {
    if (setjmp(target) != 0) return false;
    calls();
    return true;
}

}  // namespace kv
