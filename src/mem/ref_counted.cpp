#include "mem/ref_counted.h"

#include "mem/memory_manager.h"

namespace kv {

void RefCounted::releaseNow() {
    if (--count_ <= 0) delete this;
}

void RefCounted::releaseDeferred() {
    if (count_ > 1) {
        --count_;
    } else {
        deferredDeleteList().append(this);  // the list inherits the last reference
    }
}

DeferredDeleteList::DeferredDeleteList() {
    memoryManager();  // made first, so that it outlives the pictures that still wait here at exit
}

DeferredDeleteList::~DeferredDeleteList() {
    startTimer = nullptr;
    while (!empty()) releaseAll();
}

void DeferredDeleteList::releaseAll() {
    for (RefCounted* object : takeAll()) object->releaseNow();
}

DeferredDeleteList& deferredDeleteList() {
    static DeferredDeleteList instance;
    return instance;
}

}  // namespace kv
