#pragma once

#include <cstdint>

namespace kv::test {

/// How often this thread has called the global operator new, in any of its forms.
std::int64_t allocationCount();

/// How often `work` calls the global operator new.
template <typename Work>
std::int64_t allocationsDuring(Work&& work) {
    const std::int64_t before = allocationCount();
    work();
    return allocationCount() - before;
}

}  // namespace kv::test
