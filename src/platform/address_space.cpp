#include "platform/address_space.h"

#include <sys/mman.h>

namespace kv {

bool hasRoomFor(std::int64_t bytes) {
    if (bytes <= 0) return true;
    // Private and writable, so that the system counts it as promised, as it would count a heap block.
    void* probe =
        mmap(nullptr, std::size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED) return false;
    munmap(probe, std::size_t(bytes));
    return true;
}

}  // namespace kv
