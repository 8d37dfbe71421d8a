#include "mem/memory_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "platform/address_space.h"

// The sanitizer cannot see the edges of pool blocks unless it is told.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace kv {
namespace {

constexpr std::int64_t kSlabSize = MemoryManager::kPoolBlockSize * MemoryManager::kPoolBlockCount;

/// What no block may take, as the windows need it to go on and to say that memory has run out: Qt's widgets
/// cannot survive an allocation of their own that fails. A box takes about a megabyte, a new window's
/// surfaces a few.
constexpr std::int64_t kRoomForWindows = 32 << 20;

/// Faulting in a picture page by page costs more than most pixel loops do.
void adviseHugePages(void* block, std::int64_t size) {
    constexpr std::int64_t kWorthwhile = 4 << 20;
    constexpr std::uintptr_t kPageSize = 4096;
    if (size < kWorthwhile) return;
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(block) % kPageSize;
    madvise(static_cast<char*>(block) - offset, size + offset, MADV_HUGEPAGE);
}

void* myMalloc(std::int64_t size, Init init) {
    if (!hasRoomFor(size + kRoomForWindows)) return nullptr;
    void* block = init == Init::Zeroed ? std::calloc(size, 1) : std::malloc(size);
    if (block) adviseHugePages(block, size);
    return block;
}

/// The old block stays valid on failure.
void* myRealloc(void* block, std::int64_t size) {
    // Until the old block is given back, both may be held.
    if (!hasRoomFor(size + kRoomForWindows)) return nullptr;
    return std::realloc(block, size);
}

}  // namespace

MemoryManager::MemoryManager() : poolSlab_(std::calloc(kSlabSize, 1)) {
    if (!poolSlab_) return;
    freeBlocks_.reserve(kPoolBlockCount);
    for (int i = 0; i < kPoolBlockCount; ++i)
        freeBlocks_.push_back(static_cast<char*>(poolSlab_) + i * kPoolBlockSize);
    ASAN_POISON_MEMORY_REGION(poolSlab_, kSlabSize);
}

MemoryManager::~MemoryManager() {
    for (const auto& [block, record] : records_) {
        if (!record.pooled) std::free(block);
    }
    std::free(poolSlab_);
}

void* MemoryManager::alloc(std::int64_t size, Init init) {
    if (size <= 0) return nullptr;
    if (mustFail(size)) return reportOutOfMemory();
    const bool pooled = size <= kPoolBlockSize && !freeBlocks_.empty();
    void* block = pooled ? takePoolBlock(size, init) : myMalloc(size, init);
    if (!block) return reportOutOfMemory();
    records_[block] = {.size = size, .pooled = pooled};
    return block;
}

void* MemoryManager::realloc(void* block, std::int64_t size) {
    if (!block) return alloc(size, Init::Zeroed);
    const auto found = records_.find(block);
    if (found == records_.end() || size <= 0) return nullptr;
    const AllocationRecord old = found->second;

    if (old.refCount > 1 || (old.pooled && size > kPoolBlockSize)) {
        void* copy = alloc(size, Init::Zeroed);
        if (!copy) return nullptr;
        std::memcpy(copy, block, std::min(size, old.size));
        free(block);
        return copy;
    }

    if (mustFail(size)) return reportOutOfMemory();
    void* resized = old.pooled ? block : myRealloc(block, size);
    if (!resized) return reportOutOfMemory();
    if (old.pooled) ASAN_UNPOISON_MEMORY_REGION(resized, size);
    if (size > old.size) std::memset(static_cast<char*>(resized) + old.size, 0, size - old.size);
    records_.erase(found);
    records_[resized] = {.size = size, .pooled = old.pooled};
    return resized;
}

void MemoryManager::addRef(void* block) {
    if (const auto found = records_.find(block); found != records_.end()) ++found->second.refCount;
}

void MemoryManager::free(void* block) {
    const auto found = records_.find(block);
    if (found == records_.end() || --found->second.refCount > 0) return;
    if (found->second.pooled) {
        ASAN_POISON_MEMORY_REGION(block, kPoolBlockSize);
        freeBlocks_.push_back(block);
    } else {
        std::free(block);
    }
    records_.erase(found);
}

void MemoryManager::freeLater(void* block) {
    const auto found = records_.find(block);
    if (found == records_.end()) return;
    if (found->second.refCount > 1) {
        --found->second.refCount;
    } else {
        deferred.append(block);  // the queue inherits the last reference
    }
}

void MemoryManager::flushDeferred() {
    for (void* block : deferred.takeAll()) free(block);
}

bool MemoryManager::mustFail(std::int64_t size) {
    return (allocationsUntilFailure_ > 0 && --allocationsUntilFailure_ == 0) || size > largestBlock_;
}

void* MemoryManager::takePoolBlock(std::int64_t size, Init init) {
    void* block = freeBlocks_.back();
    freeBlocks_.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    if (init == Init::Zeroed) std::memset(block, 0, size);
    return block;
}

void* MemoryManager::reportOutOfMemory() const {
    if (onOutOfMemory) onOutOfMemory();
    return nullptr;
}

MemoryManager& memoryManager() {
    static MemoryManager instance;
    return instance;
}

}  // namespace kv
