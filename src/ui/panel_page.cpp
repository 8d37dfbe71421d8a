/*
 * Shows the tool pages inside one shared floating frame. A page loads its own embedded window at
 * construction, and `show` passes it to `GlobalDialog::showPage`, which swaps it in, retitles the
 * frame and makes it visible. The frame's place is written to the configuration as it moves and
 * read back when it is shown after being hidden.
 */
#include "ui/panel_page.h"

#include "config/language.h"
#include "platform/desktop.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

constexpr ControlKeyEntry kFrameControls[] = {{2000, ""}};
constexpr const char* kPositionKey = "GlobalDialogWindowPos";

/// A frame that shows grows downward and to the right when it gets a larger page.
void keepOnScreen(const Window& frame) {
    const Rect place = frame.screenRect();
    // The y axis points up and the top edge is exclusive, so the frame's highest row is at `top -
    // 1`.
    const Rect screen = screenAround({place.left, place.top - 1});
    // On a screen that ends at 1920, a frame 200 wide at 1800 moves left to 1720.
    const Point corner{std::min(place.left, screen.right - place.width()),
                       std::max(place.bottom, screen.bottom)};
    if (corner != place.corner()) frame.moveTo(corner);
}

}  // namespace

PanelPage::PanelPage(ControlTable controlTable) : Dialog(controlTable) {
    loadWindow(DialogWindow::Kind::Embedded, kCloseByEsc | kGiveFocusBack);
}

void PanelPage::show() {
    ui().globalDialog->showPage(*this);
}

std::string_view PanelPage::getTitle() const {
    return textOf(controlTable().front().key);
}

void PanelPage::close() {
    // Closing a page closes the frame around it; the page's own window is left as it is.
    ui().globalDialog->window().post(Close{});
}

GlobalDialog::GlobalDialog() : Dialog(kFrameControls) {
    loadWindow(DialogWindow::Kind::Floating, kCloseByEsc);
}

void GlobalDialog::showPage(PanelPage& page) {
    page.setPanelFont();
    if (page_ != &page) {
        if (page_) page_->unregisterBubbleHelp();
        page_ = &page;
        window().setPage(page.window());
        window().setText(page.getTitle());
        if (window().isVisible()) keepOnScreen(window());
    }
    page.registerBubbleHelp();
    // A visible frame stays where the user has it. `wmMove` ignores a hidden one, so this
    // placement is not stored.
    if (!window().isVisible()) window().setScreenRect(wantedPlace());
    window().setVisible(true);
    window().raise();
}

Rect GlobalDialog::wantedPlace() const {
    const Size screen = screenSize();
    const Size size = window().size();
    Point corner{screen.width / 2 - 100, screen.height / 2 - 50};
    // Pages differ in height, so it is the top edge that stays where it was.
    if (const auto stored = config().getScreenRect(kPositionKey, screen))
        corner = {stored->left, stored->top - size.height};
    // A stored top of 700 and a page 300 high give a bottom of 400. The upper limit is applied
    // last: a frame taller than the screen keeps its top edge in view and runs off below.
    corner.y = std::min(std::max(corner.y, 0), screen.height - size.height);
    return Rect::at(corner, size);
}

void GlobalDialog::wmMove() {
    if (window().isVisible()) config().setScreenRect(kPositionKey, window().screenRect(), screenSize());
}

}  // namespace kv
