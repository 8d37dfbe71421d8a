/*
 * Shows what the current tool would do at the mouse position, by means of the pointer, the tool's
 * outline, the lasso's rubber band and the status panel. toolMouseMove handles each move and calls
 * showToolAt, which takes down the old feedback before it shows the new. The position is kept in
 * the window's pointerAt, from which renewToolFeedback can repeat the display with other keys. A
 * window without a position there is passed over.
 */
#include "window/tools/pointer_feedback.h"

#include "ui/debug_panel.h"
#include "window/panels/status_panel.h"
#include "window/panels/tool_panel.h"
#include "window/tools/brush_set.h"
#include "window/tools/free_stamp.h"
#include "window/tools/stroke.h"
#include "window/tools/text_tool.h"
#include "window/workspace.h"

namespace kv {
namespace {

constexpr int kLogLevel = 3;

bool isInside(const PictureWindow& window, Point point) {
    return Rect::at({}, window.clientSize()).contains(point);
}

/// Nothing where the tool leaves the pointer as it is.
std::optional<Pointer> pointerOf(Tool tool, InputState keys, const Lasso& lasso, Point pixel) {
    // Ctrl announces taking only until button 1 goes down; after that these tools show their
    // working pointer even with Ctrl held.
    const bool aboutToTake = keys.ctrl && !keys.button1;
    switch (tool) {
        case Tool::Brush:
        case Tool::StampLine: return aboutToTake ? Pointer::Take : Pointer::Brush;
        case Tool::ColorBrush:
        case Tool::ColorLine: return aboutToTake ? Pointer::PickColor : Pointer::Brush;
        case Tool::Text:
        case Tool::Stamp:
        case Tool::FreeStampLine: return keys.ctrl ? Pointer::Take : Pointer::Arrow;
        case Tool::ColorText: return aboutToTake ? Pointer::PickColor : Pointer::Arrow;
        case Tool::FloodFill: return aboutToTake ? Pointer::PickColor : Pointer::FloodFill;
        case Tool::Zoom: return keys.ctrl ? Pointer::ZoomOut : Pointer::ZoomIn;
        case Tool::LassoMove:
            // Without points, or while the lasso is open, there is nothing to move and the pointer
            // is left alone. Otherwise the bounding box decides, not the outline itself.
            if (lasso.path().empty() || !lasso.isClosed()) return std::nullopt;
            return lasso.boundingBox().contains(pixel) ? Pointer::Move : Pointer::Arrow;
        default: return Pointer::Arrow;
    }
}

bool hidesOutline(Tool tool, InputState keys) {
    // With Ctrl, tools that work in a colour lose their outline, while the others keep it. Without
    // Ctrl, only the text page hides it, and only while button 1 is down.
    if (keys.ctrl) return entryOf(tool).ink == Ink::Color;
    return keys.button1 && entryOf(tool).page == ToolPage::Text;
}

void drawToolOutline(const PictureWindow& window, Tool tool, Point centre) {
    const Workspace& work = workspace();
    switch (entryOf(tool).page) {
        case ToolPage::Brush:
            return window.drawOutline(centre, work.brushSet->getOutline(), BrushSet::shapeSize());
        case ToolPage::Stamp:
            return window.drawOutline(centre, work.freeStamp->outline(), work.freeStamp->size());
        case ToolPage::Text:
            return window.drawOutline(centre, work.textTool->outline(), work.textTool->size());
        default: return;
    }
}

/// The first move shows the band; later ones may scroll instead, so a pointer that only passes an edge does
/// not carry the view far.
void followWithLassoBand(PictureWindow& window, Point point, bool wasShown) {
    // The band runs from the last point to the pointer, so it needs an open lasso that has a
    // point.
    if (window.lasso.isClosed() || window.lasso.path().empty()) return;
    if (!wasShown) {
        DebugPanel::log(kLogLevel, "TOOL_LASSO\n");
    } else if (scrollAtEdge(window, point)) {
        // No band is drawn after a scroll. The next move therefore finds none, and draws it before
        // another scroll can happen.
        return;
    }
    window.drawRubberBand(window.lasso.path().back(), window.windowToPicture(point));
}

}  // namespace

void toolMouseMove(PictureWindow& window, const MouseMove& move) {
    // A move reported from outside the client area counts as leaving.
    if (!isInside(window, move.point)) return toolMouseLeave(window);
    // Asked before showToolAt, which erases the band.
    const bool bandShown = window.showsRubberBand();
    showToolAt(window, move.point, move.keys);
    if (!window.editable()) return;
    workspace().statusPanel->showPixelStatus(window, window.windowToPicture(move.point));
    if (workspace().toolPanel->currentTool() == Tool::Lasso)
        followWithLassoBand(window, move.point, bandShown);
}

void toolMouseLeave(PictureWindow& window) {
    if (window.showsRubberBand()) DebugPanel::log(kLogLevel, "TOOL_LASSO fenster verlassen\n");
    endToolFeedback(window);
    workspace().statusPanel->clear();
}

void showToolAt(PictureWindow& window, Point point, InputState keys) {
    // Comes before the early returns, so that pointerAt stays empty for a window that cannot be
    // edited or a point outside it.
    endToolFeedback(window);
    if (!window.editable()) return window.canvas().setPointer(Pointer::Arrow);
    if (!isInside(window, point)) return;

    window.pointerAt = point;
    const Tool tool = workspace().toolPanel->currentTool();
    // From here on two kinds of coordinates are in use: point belongs to the window, pixel to the
    // picture.
    const Point pixel = window.windowToPicture(point);
    if (const std::optional<Pointer> pointer = pointerOf(tool, keys, window.lasso, pixel))
        window.canvas().setPointer(*pointer);
    if (!hidesOutline(tool, keys)) drawToolOutline(window, tool, pixel);
}

void renewToolFeedback(InputState keys) {
    for (PictureWindow* window : workspace().windowList.all()) {
        // The position is passed by value, so it outlives the reset of pointerAt within the call.
        if (window->pointerAt) showToolAt(*window, *window->pointerAt, keys);
    }
}

void endToolFeedback(PictureWindow& window) {
    // Forgetting the position keeps renewToolFeedback from bringing the outline back after the
    // pointer has left.
    window.pointerAt.reset();
    eraseOutline();
}

}  // namespace kv
