#pragma once

#include <utility>

#include "mem/deferred_queue.h"

namespace kv {

/// Base of objects that several holders share. The count starts at 1; the last release deletes the object, at
/// once or on the next tick of the `DeferredDeleteList`. Derive virtually, so that an object has one count.
class RefCounted {
public:
    RefCounted() = default;
    virtual ~RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void addRef() { ++count_; }
    void releaseNow();
    void releaseDeferred();
    int refCount() const { return count_; }

private:
    int count_ = 1;
};

/// Objects that lost their last holder through `RefCounted::releaseDeferred`.
class DeferredDeleteList : public DeferredQueue<RefCounted*> {
public:
    DeferredDeleteList();
    ~DeferredDeleteList();

    /// Deletes every waiting object that nobody has taken again.
    void releaseAll();
};

DeferredDeleteList& deferredDeleteList();

/// Holds one reference to a `RefCounted` object.
template <typename T>
class Ref {
public:
    Ref() = default;
    /// Takes a reference of its own.
    explicit Ref(T* object) : object_(object) {
        if (object_) object_->addRef();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->releaseNow();
    }

    template <typename... Arguments>
    static Ref make(Arguments&&... arguments) {
        Ref ref;
        ref.object_ = new T(std::forward<Arguments>(arguments)...);
        return ref;
    }

    explicit operator bool() const { return object_ != nullptr; }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
};

}  // namespace kv
