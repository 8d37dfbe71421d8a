#pragma once

#include <cstdint>

namespace kv::test {

/// How often this thread has called the global operator new, in any of its forms.
std::int64_t allocationCount();

/// While one lives, the global operator new fails on this thread, as if memory had run out: it throws, or
/// gives null in its forms that must not throw.
class FailingAllocations {
public:
    FailingAllocations();
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

/// How often `work` calls the global operator new.
template <typename Work>
std::int64_t allocationsDuring(Work&& work) {
    const std::int64_t before = allocationCount();
    work();
    return allocationCount() - before;
}

}  // namespace kv::test
