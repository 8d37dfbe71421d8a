#include "support/allocations.h"

#include <cstddef>
#include <new>

#include <dlfcn.h>

// Each form of the global operator new counts its call and hands it on to the one that it replaces. So the
// sanitizer still sees every block, and still matches each delete with its new. While allocations fail, the
// forms that may throw throw, and the others give null.

namespace kv::test {
namespace {

thread_local std::int64_t allocations = 0;
thread_local int failing = 0;

}  // namespace

std::int64_t allocationCount() {
    return allocations;
}

FailingAllocations::FailingAllocations() {
    ++failing;
}

FailingAllocations::~FailingAllocations() {
    --failing;
}

}  // namespace kv::test

namespace {

static_assert(sizeof(std::size_t) == sizeof(unsigned long), "the names below are those for a 64-bit size_t");

/// The form that the caller replaces, looked up once by its mangled name.
template <typename Function>
Function* replacedForm(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <typename Function>
Function* counted(Function* form) {
    ++kv::test::allocations;
    return form;
}

bool mustFail() {
    return kv::test::failing > 0;
}

}  // namespace

void* operator new(std::size_t size) {
    static auto* const form = replacedForm<void*(std::size_t)>("_Znwm");
    if (mustFail()) throw std::bad_alloc();
    return counted(form)(size);
}

void* operator new[](std::size_t size) {
    static auto* const form = replacedForm<void*(std::size_t)>("_Znam");
    if (mustFail()) throw std::bad_alloc();
    return counted(form)(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    static auto* const form = replacedForm<void*(std::size_t, std::align_val_t)>("_ZnwmSt11align_val_t");
    if (mustFail()) throw std::bad_alloc();
    return counted(form)(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    static auto* const form = replacedForm<void*(std::size_t, std::align_val_t)>("_ZnamSt11align_val_t");
    if (mustFail()) throw std::bad_alloc();
    return counted(form)(size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t& nothrow) noexcept {
    static auto* const form = replacedForm<void*(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
    if (mustFail()) return nullptr;
    return counted(form)(size, nothrow);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    static auto* const form = replacedForm<void*(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    if (mustFail()) return nullptr;
    return counted(form)(size, nothrow);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& nothrow) noexcept {
    static auto* const form = replacedForm<void*(std::size_t, std::align_val_t, const std::nothrow_t&)>(
        "_ZnwmSt11align_val_tRKSt9nothrow_t");
    if (mustFail()) return nullptr;
    return counted(form)(size, alignment, nothrow);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& nothrow) noexcept {
    static auto* const form = replacedForm<void*(std::size_t, std::align_val_t, const std::nothrow_t&)>(
        "_ZnamSt11align_val_tRKSt9nothrow_t");
    if (mustFail()) return nullptr;
    return counted(form)(size, alignment, nothrow);
}
