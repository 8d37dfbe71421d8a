#include "ui/persistent_panel.h"

#include "config/settings.h"
#include "platform/desktop.h"

namespace kv {
namespace {

/// The bit of the stored display state that means shown.
constexpr int kShown = 8;

}  // namespace

PersistentPanel::PersistentPanel(ControlTable controlTable, std::string name)
    : Dialog(controlTable), name_(std::move(name)) {
    loadWindow(DialogWindow::Kind::Floating, kCloseByEsc | kGiveFocusBack);
}

void PersistentPanel::storeDisplayState() const {
    config().setInt(displayKey(), window().isVisible() ? kShown : 0);
}

void PersistentPanel::restorePlacement() {
    registerBubbleHelp();
    if ((config().getInt(displayKey(), 0) & kShown) == 0) return;
    const Size screen = screenSize();
    const Rect place = config()
                           .getScreenRect(name_, screen)
                           .value_or(Rect::at({screen.width / 2, screen.height / 2}, window().size()));
    window().setScreenRect(place);
    // The layout may have refused the stored size.
    const Size size = window().size();
    window().moveTo({std::min(place.left, screen.width - size.width),
                     std::min(place.bottom, screen.height - size.height)});
    // The keyboard stays with the main window, which shows first.
    window().setVisible(true);
}

void PersistentPanel::wmMove() {
    if (window().isVisible()) config().setScreenRect(name_, window().screenRect(), screenSize());
}

}  // namespace kv
