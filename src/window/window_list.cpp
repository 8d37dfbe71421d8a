/*
 * Keeps the owned picture windows in order of activation and rewrites the Window menu whenever
 * that order changes. The menu goes by position: an entry shows the window at its index, so a
 * change without `updateWindowMenu` would leave entries with the wrong names.
 */
#include "window/window_list.h"

#include "config/text.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/ui_state.h"

namespace kv {

std::vector<PictureWindow*> WindowList::all() const {
    std::vector<PictureWindow*> windows(windows_.size());
    std::ranges::transform(windows_, windows.begin(), &std::unique_ptr<PictureWindow>::get);
    return windows;
}

PictureWindow& WindowList::insertFirst(std::unique_ptr<PictureWindow> window) {
    windows_.insert(windows_.begin(), std::move(window));
    updateWindowMenu();
    return *windows_.front();
}

void WindowList::moveToFront(const PictureWindow& window) {
    const auto place = std::ranges::find(windows_, &window, &std::unique_ptr<PictureWindow>::get);
    // This also keeps `place + 1` below from stepping past the end when the window is not in the
    // list.
    if (place == windows_.begin() || place == windows_.end()) return;
    // Bringing C forward turns A B C D into C A B D; the others keep their order.
    std::rotate(windows_.begin(), place, place + 1);
    updateWindowMenu();
}

void WindowList::remove(const PictureWindow& window) {
    std::erase_if(windows_, [&](const auto& each) { return each.get() == &window; });
    updateWindowMenu();
}

void WindowList::updateWindowMenu() const {
    constexpr std::size_t kLongestEntry = 255;
    for (int id = Cmd::FirstWindow; id <= Cmd::LastWindow; ++id) {
        const int index = id - Cmd::FirstWindow;
        const PictureWindow* window = getAt(index);
        const std::string number = format(index < 9 ? " ~%d: " : "%d: ", index + 1);
        std::string name = cutText(window ? window->fileName : "---", kLongestEntry - number.size());
        // A tab would split the entry, since menus set off the shortcut with it. Escaping comes
        // after the cut, which therefore cannot divide an escaped mark.
        std::ranges::replace(name, '\t', ' ');
        ui().frameMenu->setItemText(ui().mainFrame, id, number + escapeMnemonic(name));
        ui().mainFrame.setMenuEnabled(id, window != nullptr);
    }
}

}  // namespace kv
