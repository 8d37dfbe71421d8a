#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "mem/deferred_queue.h"

namespace kv {

/// What a new block holds.
enum class Init { Zeroed, Undefined };

/// Hands out every pixel buffer, work buffer and point list. Small blocks come from a pool, the others from
/// the heap; each has a reference count. A request that cannot be met is reported through `onOutOfMemory`
/// and gives null; so is one from the heap that would leave the windows too little room to go on. Hold a
/// block in a `Block` rather than calling `addRef` and `free`.
class MemoryManager {
public:
    static constexpr std::int64_t kPoolBlockSize = 256;
    static constexpr int kPoolBlockCount = 5000;

    MemoryManager();
    ~MemoryManager();
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    /// A size of 0 or less gives null without a report.
    [[nodiscard]] void* alloc(std::int64_t size, Init init);
    /// Gives a block that is the caller's alone, with the old contents; further bytes are zero. On failure
    /// the old block stays valid.
    [[nodiscard]] void* realloc(void* block, std::int64_t size);

    /// These three ignore null and addresses that are no block.
    void addRef(void* block);
    void free(void* block);
    /// As `free`, but a block that loses its last reference lives on until `flushDeferred`.
    void freeLater(void* block);
    void flushDeferred();

    int blockCount() const { return int(records_.size()); }

    /// Makes the n-th allocation from now fail (1 is the next; 0 none), as if memory had run out.
    void failAllocation(int n) { allocationsUntilFailure_ = n; }
    /// True while the failure that `failAllocation` asked for has not happened.
    bool failurePending() const { return allocationsUntilFailure_ > 0; }

    /// Makes every request for more than this fail, as on a machine with little memory.
    void limitBlockSize(std::int64_t size) { largestBlock_ = size; }

    std::function<void()> onOutOfMemory;
    DeferredQueue<void*> deferred;

private:
    struct AllocationRecord {
        int refCount = 1;
        std::int64_t size = 0;
        bool pooled = false;
    };

    bool mustFail(std::int64_t size);
    void* takePoolBlock(std::int64_t size, Init init);
    void* reportOutOfMemory() const;

    std::unordered_map<void*, AllocationRecord> records_;
    void* poolSlab_;
    std::vector<void*> freeBlocks_;
    int allocationsUntilFailure_ = 0;
    std::int64_t largestBlock_ = INT64_MAX;
};

/// The program's one manager.
MemoryManager& memoryManager();

}  // namespace kv
