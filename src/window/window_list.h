#pragma once

#include <memory>
#include <vector>

#include "window/picture_window.h"

namespace kv {

/// Owns the open pictures, the most recently activated first. Every change rewrites the Window menu.
class WindowList {
public:
    int count() const { return int(windows_.size()); }
    /// Null for an index outside the list.
    PictureWindow* getAt(int index) const {
        return index >= 0 && index < count() ? windows_[index].get() : nullptr;
    }
    /// A copy of the order, to walk while it may change.
    std::vector<PictureWindow*> all() const;

    PictureWindow& insertFirst(std::unique_ptr<PictureWindow> window);
    void moveToFront(const PictureWindow& window);
    /// Destroys the window.
    void remove(const PictureWindow& window);

    /// Lists the twenty most recent pictures in the main window's Window menu.
    void updateWindowMenu() const;

private:
    std::vector<std::unique_ptr<PictureWindow>> windows_;
};

}  // namespace kv
