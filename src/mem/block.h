#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "mem/memory_manager.h"

namespace kv {

/// Holds one reference to an array from the `MemoryManager`. A copy shares the elements; the last holder
/// frees them. A block that could not be had is false, and the user has already been told.
template <typename T = std::uint8_t>
class Block {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Block() = default;
    explicit Block(std::int64_t count, Init init = Init::Zeroed)
        : data_(static_cast<T*>(memoryManager().alloc(byteCount(count), init))), size_(data_ ? count : 0) {}

    Block(const Block& other) : data_(other.data_), size_(other.size_) {
        if (data_) memoryManager().addRef(data_);
    }
    Block(Block&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    Block& operator=(Block other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~Block() {
        if (data_) memoryManager().free(data_);
    }

    /// Keeps the elements, zeroes new ones, and stops sharing. On failure nothing changes.
    [[nodiscard]] bool resize(std::int64_t count) {
        void* resized = memoryManager().realloc(data_, byteCount(count));
        if (!resized) return false;
        data_ = static_cast<T*>(resized);
        size_ = count;
        return true;
    }

    explicit operator bool() const { return data_ != nullptr; }
    T* data() const { return data_; }
    std::int64_t size() const { return size_; }
    T& operator[](std::int64_t index) const { return data_[index]; }
    T* begin() const { return data_; }
    T* end() const { return data_ + size_; }

private:
    /// Saturates, so that an absurd count fails like any other request that is too large.
    static std::int64_t byteCount(std::int64_t count) {
        constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max() / std::int64_t{sizeof(T)};
        return count <= 0 ? 0 : (count < kMaxCount ? count : kMaxCount) * std::int64_t{sizeof(T)};
    }

    T* data_ = nullptr;
    std::int64_t size_ = 0;
};

}  // namespace kv
