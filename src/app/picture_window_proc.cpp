/*
 * Receives the messages of a picture window and hands each to the window itself, to the tools or
 * to the menu commands. The flag activatingClick ties several of them together: activation sets it
 * when a click brought the window forward, mouse moves are kept from the tool while it is set, and
 * a release clears it. Keys and commands are ignored while the window is minimized.
 */
#include "app/picture_window_proc.h"

#include "app/application.h"
#include "app/picture_closing.h"
#include "app/picture_commands.h"
#include "io/dropped_files.h"
#include "ops/conversion.h"
#include "ui/bubble_help.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "window/panels/tool_panel.h"
#include "window/tools/lasso_strokes.h"
#include "window/tools/pointer_feedback.h"
#include "window/tools/tool_dispatch.h"

namespace kv {
namespace {

void runKey(PictureWindow& window, VirtualKey key) {
    switch (key) {
        case VirtualKey::Left: return window.onScroll({Axis::Horizontal, ScrollAction::LineBack});
        case VirtualKey::Right: return window.onScroll({Axis::Horizontal, ScrollAction::LineForward});
        case VirtualKey::Up: return window.onScroll({Axis::Vertical, ScrollAction::LineBack});
        case VirtualKey::Down: return window.onScroll({Axis::Vertical, ScrollAction::LineForward});
        case VirtualKey::Backspace:
        case VirtualKey::Delete:
            // These keys act only while the lasso is the current tool; with any other they do
            // nothing.
            if (app().toolPanel->currentTool() == Tool::Lasso) undoLastLassoPoint(window);
            return;
        default: return;
    }
}

void onKey(PictureWindow& window, const KeyDown& press) {
    if (window.minimized()) return;
    runKey(window, press.key);
    // Done for keys without a case above too, since the feedback depends on which keys are held.
    renewToolFeedback(press.keys);
}

void onMouseMove(PictureWindow& window, const MouseMove& move) {
    // A move without button 1 shows that the activating click is over, even if its release never
    // arrived here. The flag is cleared before it is tested, so this same move already reaches the
    // tool.
    if (!move.keys.button1) window.activatingClick = false;
    if (!window.activatingClick) toolMouseMove(window, move);
}

void offerConversion(PictureWindow& window) {
    if (showMessageBox("BildartKannNichtBearbeitetWerden", "BildartAendern?", BoxStyle::ErrorYesNo) ==
        Answer::Yes)
        app().convertDialog->runFor(&window);
}

/// A tool acts on the first press of a double click only.
void onButtonDown(PictureWindow& window, const ButtonDown& press) {
    if (press.doubleClick) return;
    window.beginAction();
    // The press is used up by the question: even if the picture is converted, the tool does not
    // get this click.
    if (!window.editable()) return offerConversion(window);
    if (press.button == MouseButton::Right) return toolMouseButton2DOWN(window, press);
    // Any button other than the right one is treated as the first.
    toolMouseButton1DOWN(window, press);
}

void onButtonUp(PictureWindow& window, const ButtonUp& release) {
    // From here on moves reach the tool again. The release itself only has the tool shown at its
    // point.
    window.activatingClick = false;
    window.beginAction();
    showToolAt(window, release.point, release.keys);
}

void onCommand(PictureWindow& window, int id) {
    // The item was enabled when it was chosen, but a command that was waiting before it may have changed
    // that.
    if (!window.minimized() && app().pictureMenu->isEnabled(id, window.menuContext()))
        runPictureCommand(window, id);
}

}  // namespace

// Close comes down to closePictureWindow, which destroys the window unless a question is
// cancelled, so nothing here may use the window after the match.
void pictureWindowProc(PictureWindow& window, const Message& message) {
    match(
        message, [&](const Paint& paint) { window.paintPicture(paint.area); },
        [&](const Resized& resized) { window.onResized(resized.size); },
        [&](const Scroll& scroll) { window.onScroll(scroll); },
        [&](const Minimized& state) { window.onMinimized(state.minimized); },
        [&](const Activated& activated) {
            // Set before the picture is activated, so that whatever runs during the activation
            // already finds the new value.
            window.activatingClick = activated.byClick;
            activatePicture(&window);
        },
        [&](const MouseMove& move) { onMouseMove(window, move); },
        [&](const MouseLeave&) { toolMouseLeave(window); },
        [&](const ButtonDown& press) { onButtonDown(window, press); },
        [&](const ButtonUp& release) { onButtonUp(window, release); },
        [](const KeyUp& release) { renewToolFeedback(release.keys); },
        [&](const KeyDown& press) { onKey(window, press); },
        [&](const Command& command) { onCommand(window, command.id); },
        [&](const FilesDropped& drop) { openDroppedFiles(drop.paths); },
        [](const MenuSelect& item) { BubbleHelp::showNow(item.menu, app().pictureMenu->helpKey(item.id)); },
        [](const MenuEnd&) { BubbleHelp::hide(); }, [&](const Close&) { closePictureWindow(window); });
}

}  // namespace kv
