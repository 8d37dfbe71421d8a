#pragma once

#include <algorithm>
#include <vector>

namespace kv {

/// A short list of pointers or other small values whose indexes are never wrong: a negative index means the
/// last element. The list does not own what its values point to.
template <typename T>
class ValueList {
public:
    int count() const { return int(values_.size()); }
    bool empty() const { return values_.empty(); }
    void clear() { values_.clear(); }

    void append(const T& value) { values_.push_back(value); }

    /// Any index that names no element appends.
    void insertAt(const T& value, int index) {
        values_.insert(index >= 0 && index < count() ? begin() + index : end(), value);
    }

    /// Removes the first equal value and says whether there was one.
    bool removeValue(const T& value) {
        const int index = indexOf(value);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }

    /// Returns the removed value; an index past the end removes nothing and gives `T{}`.
    T removeAt(int index) {
        if (empty() || index >= count()) return T{};
        const auto place = values_.begin() + (index < 0 ? count() - 1 : index);
        T value = std::move(*place);
        values_.erase(place);
        return value;
    }

    /// An index past the end gives the last value, an empty list `T{}`.
    T getAt(int index) const {
        if (empty()) return T{};
        return index < 0 || index >= count() ? values_.back() : values_[index];
    }

    /// -1 when the value is not in the list.
    int indexOf(const T& value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : int(found - begin());
    }

    auto begin() const { return values_.cbegin(); }
    auto end() const { return values_.cend(); }

    /// A copy from the last value to the first, to walk while the list may change.
    std::vector<T> reversed() const { return {values_.rbegin(), values_.rend()}; }

private:
    std::vector<T> values_;
};

}  // namespace kv
