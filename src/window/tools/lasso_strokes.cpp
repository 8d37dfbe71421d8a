/*
 * Turns mouse drags into changes of a window's lasso. Rectangle and circle share dragFigure, which
 * reshapes the lasso at each move and closes it at the end, while a freehand drag leaves it open
 * for the next one to continue. A new figure starts with beginLasso; if the old lasso cannot be
 * saved for undo, the drag ends there.
 */
#include "window/tools/lasso_strokes.h"

#include "window/panels/status_panel.h"
#include "window/tools/dab.h"
#include "window/tools/lasso_edit.h"
#include "window/workspace.h"

namespace kv {
namespace {

/// False when memory runs out.
bool beginLasso(PictureWindow& window) {
    if (!clearLasso(window)) return false;
    // Clearing does not settle whether the lasso is open, so that is done here.
    window.lasso.open();
    return true;
}

/// `reshape` fits the lasso to the picture point under the pointer.
void dragFigure(Stroke& stroke, const std::function<void(Point)>& reshape) {
    PictureWindow& window = stroke.window;
    // Shows the figure at its starting size, before the first move.
    window.drawLasso();
    stroke.followDrag([&](const DragMove& move) {
        reshape(move.point);
        window.drawLasso();
        scrollAtEdge(window, move.inWindow);
    });
    // Reached however the drag ended. It may also fill the mask, if the settings ask for that.
    closeLasso(window);
}

}  // namespace

void dragFreeLasso(Stroke& stroke) {
    PictureWindow& window = stroke.window;
    if (window.lasso.isClosed() && !beginLasso(window)) return;
    const auto addPoint = [&](Point point) {
        window.lasso.addPoint(point, window.picture.size());
        window.drawLasso();
    };
    // The press itself sets a point, so a click without a move adds exactly one.
    addPoint(stroke.start);
    stroke.followDrag([&](const DragMove& move) { addPoint(move.point); }, SecondButton::Ignored);
}

void dragRectangleLasso(Stroke& stroke) {
    PictureWindow& window = stroke.window;
    if (!beginLasso(window)) return;
    window.lasso.setRectangle(stroke.start, stroke.start, window.picture.size());
    // The lasso has pulled a start outside the picture onto it.
    const Point anchor = window.lasso.boundingBox().corner();
    dragFigure(stroke, [&](Point point) {
        // The corners are sorted anew at each move, so the drag may cross the anchor: from (50,
        // 50) to (20, 80) they are (20, 50) and (50, 80).
        const Point lowerLeft{std::min(anchor.x, point.x), std::min(anchor.y, point.y)};
        const Point upperRight{std::max(anchor.x, point.x), std::max(anchor.y, point.y)};
        window.lasso.setRectangle(lowerLeft, upperRight, window.picture.size());
        workspace().statusPanel->showCornersStatus(lowerLeft, upperRight);
    });
}

void dragCircleLasso(Stroke& stroke) {
    PictureWindow& window = stroke.window;
    if (!beginLasso(window)) return;
    window.lasso.setCircle(0, stroke.start);
    dragFigure(stroke, [&](Point point) {
        const int radius = distanceBetween(stroke.start, point);
        window.lasso.setCircle(radius, stroke.start);
        workspace().statusPanel->showCircleStatus(stroke.start, radius);
    });
}

void dragWholeLasso(Stroke& stroke) {
    PictureWindow& window = stroke.window;
    if (!window.lasso.isValid()) return;
    Point grip = stroke.start;
    const auto follow = [&](const DragMove& move) {
        if (move.point == grip) return;
        // Moves by the step since the last move and lets the grip follow. From (10, 10) by way of
        // (13, 10) to (15, 12), the steps are (3, 0) and (2, 2).
        window.lasso.move(move.point - std::exchange(grip, move.point));
        window.drawLasso();
        window.setModified(kLassoLayer, true);
    };
    stroke.followDrag(follow, SecondButton::Ignored);
}

void undoLastLassoPoint(PictureWindow& window) {
    if (window.lasso.isClosed()) return;
    window.lasso.removeLastPoint();
    window.drawLasso();
}

}  // namespace kv
