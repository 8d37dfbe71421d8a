/*
 * Carries out the edits that start from a window's lasso: closing and clearing it, filling its
 * area, painting along its outline and cropping to it. Fills meet in paintArea, which works either
 * on the window's own layer after its undo tiles are saved, or on a new mask that is moved into
 * the window when it is complete. Both crops build their whole result in croppedContent before a
 * window is changed or created. Closing a lasso can lead straight on to filling it into the mask.
 */
#include "window/tools/lasso_edit.h"

#include "config/settings.h"
#include "picture/path.h"
#include "picture/raster.h"
#include "platform/desktop.h"
#include "window/tools/paint_color.h"
#include "window/workspace.h"

namespace kv {
namespace {

/// The weight of the outline's pixels in a crop with a soft edge.
constexpr Color kSoftEdge = Color::gray(128);

/// The part of the bounding box that lies on the picture.
Rect visibleBox(const PictureWindow& window) {
    // A lasso may reach beyond the picture, while undo tiles and repaints concern only pixels on
    // it. The result is empty when the two do not meet.
    return window.lasso.boundingBox().intersected(window.picture.bounds());
}

// The polygon comes first because only that step can fail; the outline is then added with the same
// colour, mask and intensity.
bool fillWithOutline(Lasso& lasso, const BitmapDesc& layer, Color color, const Weighting& weighting) {
    if (!lasso.fillPolygon(layer, color, weighting.mask, weighting.intensity)) return false;
    lasso.drawOutline(layer, color, weighting.mask, weighting.intensity);
    return true;
}

/// False, with nothing painted, when memory runs out.
bool paintArea(PictureWindow& window, const BitmapDesc& layer, Color color, const Weighting& weighting) {
    if (window.lasso.isRectangle()) {
        fillMasked(color, {}, layer, visibleBox(window), weighting);
        return true;
    }
    if (weighting.keepHsv == 0) return fillWithOutline(window.lasso, layer, color, weighting);

    // Only a rectangle can be filled with channels kept, so the polygon becomes the mask of one. It takes the
    // protection but not the intensity, which the fill applies, so that the polygon fills as strongly as a
    // rectangle.
    if (!window.clearTempMask() ||
        !fillWithOutline(window.lasso, window.tempMask, kWhite, {.mask = weighting.mask}))
        return false;
    Weighting throughPolygon = weighting;
    // Only the mask is exchanged. The protection is already worked into tempMask, while intensity
    // and kept channels are still to be applied by the fill.
    throughPolygon.mask = window.tempMask;
    fillMasked(color, {}, layer, visibleBox(window), throughPolygon);
    return true;
}

void fillInPlace(PictureWindow& window, Layer layer, const Weighting& weighting) {
    const Rect area = visibleBox(window);
    window.beginAction();
    // The order of the conditions matters: the tiles are saved before the first pixel changes, and
    // the window hears of a change only after the painting succeeded.
    if (!area.empty() && window.saveRegionTiles(layer, area) &&
        paintArea(window, window.layer(layer), currentPaintColor(layer), weighting))
        window.layerChanged(layer, area);
}

void fillIntoNewMask(PictureWindow& window, const Weighting& weighting) {
    // Painted apart from the window, so the old mask survives if painting or saving undo fails.
    // Outside the lasso the new mask is unprotected.
    Bitmap mask = Bitmap::filled(window.picture.size(), kUnprotected);
    if (!mask || !paintArea(window, mask, currentPaintColor(Layer::Mask), weighting)) return;
    // The old mask must be saved while the window still holds it. All of it is needed, since the
    // new one replaces every pixel.
    if (!window.saveWholePicture(kMaskLayer)) return;
    window.mask = std::move(mask);
    window.layerChanged(Layer::Mask);
}

/// The lasso's area as an 8-bit layer of the picture's size.
Bitmap cropShape(const PictureWindow& window) {
    Bitmap shape = Bitmap::filled(window.picture.size(), 0);
    if (!shape || !fillPath(window.lasso.path(), shape, kWhite)) return {};
    // Drawn after the fill, so that its weight replaces the full one. At 128 of 255, an outline
    // pixel becomes about half layer and half background.
    drawPath(window.lasso.path(), shape, settings().lassoAntialias ? kSoftEdge : kWhite);
    return shape;
}

Bitmap croppedLayer(const PictureWindow& window, Layer layer, const BitmapDesc& shape, const Rect& box) {
    const Bitmap& whole = window.layer(layer);
    Bitmap part = Bitmap::create(box.width(), box.height(), whole.bitsPerPixel, Init::Undefined);
    // Sets every pixel of the undefined bitmap. The copy that follows covers the background only
    // where the shape has weight.
    fillColor(backgroundPaintColor(layer), {}, part, part.bounds());
    blitMasked(whole, shape, box, part, {});
    return part;
}

/// Nothing when there is nothing to crop to, or memory runs out.
std::optional<PictureContent> croppedContent(const PictureWindow& window) {
    Rect box = window.lasso.boundingBox();
    // A box within the limit is kept whole even where it leaves the picture: one 300 wide on a
    // picture 200 wide gives a result 300 wide, with background beside the old pixels.
    if (std::max(box.width(), box.height()) > kMaxPictureSide) box = visibleBox(window);
    if (!window.lasso.isValid() || box.empty()) return std::nullopt;

    const WaitPointer waiting;
    const Bitmap shape = cropShape(window);
    std::optional<PictureContent> content = shape ? window.share() : std::nullopt;
    if (!content) return std::nullopt;
    content->picture = croppedLayer(window, Layer::Picture, shape, box);
    if (!content->picture) return std::nullopt;
    if (window.mask) {
        content->mask = croppedLayer(window, Layer::Mask, shape, box);
        if (!content->mask) return std::nullopt;
    }
    // Keeps the lasso on the same pixels: a box that began at (40, 30) now begins at (0, 0).
    content->lasso.move(-box.corner());
    return content;
}

void markCropped(PictureWindow& window) {
    // Expects the window to hold the cropped content already, because the mask counts as modified
    // only if that content has one.
    window.setModified(kPictureLayer | kLassoLayer | (window.mask ? kMaskLayer : 0), true);
}

}  // namespace

void closeLasso(PictureWindow& window) {
    if (window.lasso.isClosed()) return;
    // The lasso can close without a finished outline. It is redrawn then too, but neither marked
    // as modified nor filled.
    const bool finished = window.lasso.close(window.picture.size());
    window.drawLasso();
    window.refresh();
    if (!finished) return;
    window.setModified(kLassoLayer, true);
    if (!settings().autoMask) return;
    const WaitPointer waiting;
    fillLasso(window, Layer::Mask);
}

bool clearLasso(PictureWindow& window) {
    // A lasso that is not valid is dropped without undo. If saving fails, the points are still
    // untouched.
    if (window.lasso.isValid() && !window.saveWholePicture(kLassoLayer)) return false;
    window.lasso.clear();
    window.drawLasso();
    window.refresh();
    return true;
}

void fillLasso(PictureWindow& window, Layer layer) {
    if (!window.lasso.isValid()) return;
    const int intensity = settings().lassoFillIntensity;
    // Only the picture is filled through the protection; the mask does not guard against changes
    // to itself.
    if (layer == Layer::Picture) {
        fillInPlace(window, layer,
                    {.mask = window.protection(), .intensity = intensity, .keepHsv = settings().keepHsvMask});
    } else if (window.mask && !settings().deleteMask) {
        fillInPlace(window, layer, {.intensity = intensity});
    } else {
        fillIntoNewMask(window, {.intensity = intensity});
    }
}

void paintAlongLasso(PictureWindow& window, Layer layer, BrushMode mode) {
    // Clears the coverage left by earlier strokes, so this one starts from nothing.
    if (!window.lasso.isValid() || !window.clearTempMask()) return;
    window.beginAction();
    // A brush always paints into the layer that is edited.
    const Layer edited = std::exchange(window.editTarget, layer);
    workspace().brushSet->strokePath(mode, window, window.lasso.path(), settings().foreground);
    window.editTarget = edited;
    // Adds the painted layer to those on display, so the stroke can be seen even if that layer was
    // hidden.
    window.setEditMode({.displayBits = window.displayBits | bitOf(layer)});
}

void cropToLasso(PictureWindow& window) {
    std::optional<PictureContent> content = croppedContent(window);
    if (!content) return;
    window.replaceContent(std::move(*content));
    markCropped(window);
}

void cropToLassoInNewWindow(const PictureWindow& window) {
    std::optional<PictureContent> content = croppedContent(window);
    if (!content) return;
    PictureWindow& cropped = createPictureWindow(std::move(*content), nextNewWindowName());
    // The new window takes over the file type and gets the modified marks; the source window is
    // not changed.
    cropped.pictureFileType = window.pictureFileType;
    markCropped(cropped);
}

}  // namespace kv
