/*
 * Carries a mouse press to the current tool and returns when its stroke is over. A press that is
 * acted on first takes down the pointer feedback and then becomes a `Stroke`. With Ctrl held, a
 * tool that has an ink takes it from the picture instead of painting; otherwise `runStroke` picks
 * the function for the tool. The dragging ones draw their further moves from the stroke's own
 * loop, while the brushes, text and stamp they use live in the workspace.
 */
#include "window/tools/tool_dispatch.h"

#include "config/settings.h"
#include "picture/raster.h"
#include "platform/desktop.h"
#include "window/panels/tool_panel.h"
#include "window/tools/brush_set.h"
#include "window/tools/flood_fill.h"
#include "window/tools/free_stamp.h"
#include "window/tools/lasso_edit.h"
#include "window/tools/lasso_strokes.h"
#include "window/tools/line_stroke.h"
#include "window/tools/paint_color.h"
#include "window/tools/pointer_feedback.h"
#include "window/tools/text_tool.h"
#include "window/workspace.h"

namespace kv {
namespace {

Color paintColor(const Stroke& stroke) {
    return currentPaintColor(stroke.window.editTarget, stroke.keys);
}

/// Always from the picture, even while the mask is edited.
void pickColor(const Stroke& stroke) {
    Color& color = choosesBackground(stroke.keys) ? settings().background : settings().foreground;
    // Where there is no pixel to read, the colour keeps its value.
    color = readPixel(stroke.window.picture, stroke.start).value_or(color);
    refreshPanels();
}

void takeInk(const Stroke& stroke, Ink ink) {
    switch (ink) {
        case Ink::None: return;
        case Ink::Color: return pickColor(stroke);
        case Ink::BrushImage: return workspace().brushSet->grabImage(stroke.window, stroke.start);
        case Ink::TextImage: return workspace().textTool->fillFrom(stroke.window, stroke.start);
        case Ink::StampImage: return workspace().freeStamp->fillFrom(stroke.window, stroke.start);
    }
}

/// The colour brush joins the places that the pointer reports; the brush stamp only dabs at them.
void dragBrush(Stroke& stroke, BrushMode mode) {
    PictureWindow& window = stroke.window;
    const BrushSet& brushes = *workspace().brushSet;
    // The temporary mask has to be cleared before the first dab; when that fails, nothing is
    // painted.
    if (!window.clearTempMask()) return;

    // The first dab is made at the press itself, so a click without a move leaves a mark too.
    Point last = stroke.start;
    if (mode == BrushMode::Stamp) {
        brushes.stampImageAt(window, last);
    } else {
        brushes.paintAt(window, last, paintColor(stroke));
    }
    stroke.followDrag([&](const DragMove& move) {
        // `last` advances only when something is painted, so short moves add up. With a spacing of
        // 5, a move to 3 pixels from the last dab is skipped, and the next one, at 6 pixels,
        // paints.
        if (distanceBetween(last, move.point) < brushes.spacing()) return;
        if (mode == BrushMode::Stamp) {
            brushes.stampImageAt(window, move.point);
        } else {
            // The colour is asked for again with the keys of this move, so it can change in
            // mid-stroke.
            brushes.paintLine(mode, window, move.point, last,
                              currentPaintColor(window.editTarget, move.keys));
        }
        last = move.point;
    });
}

void dragBrushLines(Stroke& stroke, BrushMode mode) {
    // Chosen once, from the keys at the press, so all lines of the sequence share one colour.
    const Color color = paintColor(stroke);
    dragLines(stroke, [&](Point from, Point to) {
        workspace().brushSet->paintLine(mode, stroke.window, from, to, color);
    });
}

void dragStampLines(Stroke& stroke) {
    dragLines(stroke,
              [&](Point from, Point to) { workspace().freeStamp->stampLine(stroke.window, from, to); });
}

void stampOnce(const Stroke& stroke) {
    const WaitPointer wait;
    workspace().freeStamp->stampAt(stroke.window, stroke.start);
}

void floodFill(const Stroke& stroke) {
    const WaitPointer wait;
    workspace().floodFill->paintAt(stroke.window, stroke.start, paintColor(stroke));
}

void zoomStep(const Stroke& stroke) {
    PictureWindow& window = stroke.window;
    // Ctrl can mean zooming out here because the zoom tool has no ink, so its Ctrl press is not
    // spent on taking one.
    const ZoomFactor zoom = stroke.keys.ctrl ? zoomedOut(window.zoom) : zoomedIn(window.zoom);
    if (zoom != window.zoom) window.setZoom(zoom, stroke.start);
}

void runStroke(Stroke& stroke, Tool tool) {
    switch (tool) {
        case Tool::Brush: return dragBrush(stroke, BrushMode::Stamp);
        case Tool::ColorBrush: return dragBrush(stroke, BrushMode::Paint);
        case Tool::StampLine: return dragBrushLines(stroke, BrushMode::Stamp);
        case Tool::ColorLine: return dragBrushLines(stroke, BrushMode::Paint);
        case Tool::Stamp: return stampOnce(stroke);
        case Tool::FreeStampLine: return dragStampLines(stroke);
        case Tool::Text: return workspace().textTool->stampAt(stroke.window, stroke.start);
        case Tool::ColorText:
            return workspace().textTool->paintAt(stroke.window, stroke.start, paintColor(stroke));
        case Tool::Lasso: return dragFreeLasso(stroke);
        case Tool::LassoMove: return dragWholeLasso(stroke);
        case Tool::LassoRect: return dragRectangleLasso(stroke);
        case Tool::LassoCircle: return dragCircleLasso(stroke);
        case Tool::Zoom: return zoomStep(stroke);
        case Tool::FloodFill: return floodFill(stroke);
    }
}

}  // namespace

void toolMouseButton1DOWN(PictureWindow& window, const ButtonDown& press) {
    endToolFeedback(window);
    const Tool tool = workspace().toolPanel->currentTool();
    Stroke stroke{window, window.windowToPicture(press.point), press.keys};
    const Ink ink = entryOf(tool).ink;
    if (press.keys.ctrl && ink != Ink::None) return takeInk(stroke, ink);
    runStroke(stroke, tool);
}

void toolMouseButton2DOWN(PictureWindow& window, const ButtonDown& press) {
    const Tool tool = workspace().toolPanel->currentTool();
    // The ink test covers both colour lines and brushes, the colour text and the flood fill. The
    // stamp line has a brush image as its ink and must be named separately.
    if (entryOf(tool).ink == Ink::Color || tool == Tool::StampLine) {
        // The press goes on unchanged; its keys are what the paint colour is chosen by.
        toolMouseButton1DOWN(window, press);
    } else if (tool == Tool::Lasso || tool == Tool::LassoRect || tool == Tool::LassoCircle) {
        endToolFeedback(window);
        closeLasso(window);
    }
}

}  // namespace kv
