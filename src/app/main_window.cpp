/*
 * Creates, shows and destroys the main window and handles its messages. createMainWindow has to
 * come first, since it fills the shared mainFrame that the other functions use; showMainWindow
 * then docks the panels, finds a place on the screen and starts the timer that opens the start
 * pictures. mainWindowProc receives what follows and sends menu commands on to runFrameCommand.
 * Releases that were put off are done by a second timer, and once more before the frame is
 * destroyed.
 */
#include "app/main_window.h"

#include "app/application.h"
#include "app/frame_commands.h"
#include "config/language.h"
#include "io/dropped_files.h"
#include "io/picture_files.h"
#include "mem/ref_counted.h"
#include "picture/dither.h"
#include "platform/desktop.h"
#include "platform/message_loop.h"
#include "ui/bubble_help.h"
#include "ui/debug_panel.h"
#include "ui/display.h"
#include "ui/menu.h"
#include "window/panels/status_panel.h"
#include "window/panels/tool_panel.h"

namespace kv {
namespace {

enum TimerId { kStartUpTimer = 3, kDeferredReleaseTimer = 13 };
constexpr int kTimerDelay = 500;
constexpr const char* kPlaceKey = "MAIN_WINDOW";

void showBackdrop() {
    Bitmap logo = loadLogo();
    if (displayNeedsDithering()) {
        // The dithered copy has the logo's size at 8 bits and takes its place, so the call below
        // serves both cases.
        Bitmap dithered = Bitmap::create(logo.width, logo.height, 8);
        ditherRows(logo, dithered);
        logo = std::move(dithered);
    }
    const std::string line = std::string(textOf("ID_COPYRIGHT")).append(" - ").append(textOf("ID_VERSION"));
    app().mainFrame.setBackdrop(viewOf(logo, Palette::cube()), {50, 50}, line, {20, 20}, panelFont());
}

/// The window stays on the screen with its title bar and borders. The panels can make it larger than its
/// place; it then moves.
void placeMainWindow() {
    const MainFrame& frame = app().mainFrame;
    const Size screen = screenSize();
    // Two thirds of the screen with a sixth free on each side: on 1200 by 900 this is 800 by 600
    // at 200, 150.
    const Rect usual =
        Rect::at({screen.width / 6, screen.height / 6}, {2 * screen.width / 3, 2 * screen.height / 3});
    const Rect place = config().getScreenRect(kPlaceKey, screen).value_or(usual);
    frame.setFrameRect(place);
    // Measured again, as the frame may have come out larger than asked. On a screen 1000 wide, a
    // left edge of 400 with a width of 800 becomes 200; a width of 1100 would give -100 and is
    // raised to 0. The bottom has no such floor: it may go negative, so that bottom plus height
    // never exceeds the screen's height.
    const Size size = frame.frameRect().size();
    // A window too large for the screen keeps its left edge and its title bar in reach.
    frame.setFrameRect(Rect::at({std::max(std::min(place.left, screen.width - size.width), 0),
                                 std::min(place.bottom, screen.height - size.height)},
                                size));
}

void releaseDeferred() {
    memoryManager().flushDeferred();
    deferredDeleteList().releaseAll();
}

void openStartPictures() {
    // The list is emptied before the first picture loads, so nothing that runs during the loading
    // finds the same paths again.
    for (const std::string& path : std::exchange(app().picturesToOpen, {})) loadPicture(path, Remember::Yes);
}

// Any timer other than kStartUpTimer is taken for the release timer; a third timer would need a
// case of its own.
void mainWindowProc(const Message& message) {
    match(
        message, [](const Command& command) { runFrameCommand(command.id); },
        [](const Timer& timer) { timer.id == kStartUpTimer ? openStartPictures() : releaseDeferred(); },
        [](const FilesDropped& drop) { openDroppedFiles(drop.paths); },
        [](const MenuSelect& item) { BubbleHelp::showNow(item.menu, app().frameMenu->helpKey(item.id)); },
        [](const MenuEnd&) { BubbleHelp::hide(); },
        [](const Close&) {
            config().setScreenRect(kPlaceKey, app().mainFrame.frameRect(), screenSize());
            quitMessageLoop();
        });
}

}  // namespace

void createMainWindow() {
    Application& a = app();
    a.mainFrame = MainFrame::create(kProductName);
    a.mainFrame.setHandler(mainWindowProc);
    a.mainFrame.acceptDrops(holdsPicture);
    a.frameMenu->build(a.mainFrame);
    a.windowList.updateWindowMenu();
    showBackdrop();

    // Both lists share one timer, because releaseDeferred serves both whichever of them asked. The
    // lambda copies the frame, so this has to follow its creation.
    memoryManager().deferred.startTimer = deferredDeleteList().startTimer = [frame = a.mainFrame] {
        frame.startTimerOnce(kDeferredReleaseTimer, kTimerDelay);
    };
}

void showMainWindow() {
    const MainFrame& frame = app().mainFrame;
    refreshPanels();
    // Docked before the window is placed, because placing measures the frame with its panels.
    frame.dock(app().toolPanel->window(), app().statusPanel->window());
    placeMainWindow();
    frame.setVisible(true);
    // A desktop that cannot tell its title bar and borders beforehand shows them now.
    placeMainWindow();
    app().debugPanel->restorePlacement();
    app().toolPanel->selectTool(Tool::ColorBrush);
    frame.activate();
    frame.startTimerOnce(kStartUpTimer, kTimerDelay);
}

void destroyMainWindow() {
    // Done while the frame still exists, since the timer that would otherwise do it belongs to the
    // frame.
    releaseDeferred();
    app().mainFrame.destroy();
}

}  // namespace kv
