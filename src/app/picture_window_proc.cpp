#include "app/picture_window_proc.h"

#include "app/application.h"
#include "app/picture_closing.h"
#include "app/picture_commands.h"
#include "io/dropped_files.h"
#include "ui/bubble_help.h"
#include "ui/menu.h"

namespace kv {
namespace {

void onKey(PictureWindow& window, const KeyDown& press) {
    switch (press.key) {
        case VirtualKey::Left: return window.onScroll({Axis::Horizontal, ScrollAction::LineBack});
        case VirtualKey::Right: return window.onScroll({Axis::Horizontal, ScrollAction::LineForward});
        case VirtualKey::Up: return window.onScroll({Axis::Vertical, ScrollAction::LineBack});
        case VirtualKey::Down: return window.onScroll({Axis::Vertical, ScrollAction::LineForward});
        default: return;
    }
}

void onCommand(PictureWindow& window, int id) {
    // The item was enabled when it was chosen, but a command that was waiting before it may have changed
    // that.
    if (!window.minimized() && app().pictureMenu->isEnabled(id, window.menuContext()))
        runPictureCommand(window, id);
}

}  // namespace

void pictureWindowProc(PictureWindow& window, const Message& message) {
    match(
        message, [&](const Paint& paint) { window.paintPicture(paint.area); },
        [&](const Resized& resized) { window.onResized(resized.size); },
        [&](const Scroll& scroll) { window.onScroll(scroll); },
        [&](const Minimized& state) { window.onMinimized(state.minimized); },
        [&](const Activated& activated) {
            window.activatingClick = activated.byClick;
            activatePicture(&window);
        },
        [&](const KeyDown& press) { onKey(window, press); },
        [&](const Command& command) { onCommand(window, command.id); },
        [&](const FilesDropped& drop) { openDroppedFiles(drop.paths); },
        [](const MenuSelect& item) { BubbleHelp::showNow(item.menu, app().pictureMenu->helpKey(item.id)); },
        [](const MenuEnd&) { BubbleHelp::hide(); }, [&](const Close&) { closePictureWindow(window); });
}

}  // namespace kv
