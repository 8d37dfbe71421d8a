/*
 * Changes a picture's layers and moves through their history, keeping the marks for unsaved layers
 * and the display in step. New content is swapped in whole, while edits in place save their pixels
 * first and report the area afterwards. Undo and redo share one path, which either shows the whole
 * content anew or repaints just the layers and area that the step touched.
 */
#include "config/settings.h"
#include "platform/desktop.h"
#include "ui/message_box.h"
#include "window/picture_window.h"

namespace kv {

void PictureWindow::replaceContent(PictureContent content, int layers) {
    // A layer that is merely taken away leaves nothing to save.
    modifiedLayers_ |= content.differencesFrom(*this) & content.presentLayers();
    // Pixels that stay are no record of the old state: a later edit may change them in place.
    for (const Layer which : {Layer::Picture, Layer::Mask}) {
        if (layer(which) && layer(which).bits == content.layer(which).bits) layers &= ~bitOf(which);
    }
    // The differences above had to be taken before this swap. From here on `content` holds the old
    // layers, which go to the undo store.
    std::swap<PictureContent>(*this, content);
    undoStore_.keepReplaced(std::move(content), *this, layers, settings().maxUndoSteps);
    showNewContent(centreOfView());
}

bool PictureWindow::saveWholePicture(int layers) {
    if (!undoStore_.saveWholePicture(*this, *this, layers, settings().maxUndoSteps)) {
        showMessageBox("FEHLER_KEIN_UNDO", kOutOfMemoryTextKey);
        return false;
    }
    refresh();
    return true;
}

bool PictureWindow::saveRegionTiles(Layer layer, const Rect& area) {
    // Tiles are saved again and again during a stroke, so the menus are refreshed only when undo
    // or redo becomes possible or impossible.
    const auto choices = [this] { return std::pair(undoStore_.canUndo(), undoStore_.canRedo()); };
    const auto before = choices();
    const bool saved = undoStore_.saveRegionTiles(*this, layer, area, settings().maxUndoSteps);
    if (choices() != before) refresh();
    return saved;
}

void PictureWindow::layerChanged(Layer layer, const Rect& area) {
    // The mark is set even if the layer is hidden or the area is empty; just the repainting
    // depends on those.
    setModified(bitOf(layer), true);
    if ((displayBits & bitOf(layer)) == 0 || area.empty()) return;
    const Point from = pictureToWindow(area.corner());
    const Point to = pictureToWindow({area.right, area.top});
    canvas_.invalidate(Rect{from.x, from.y, to.x, to.y}.grown(1));
}

void PictureWindow::undo() {
    if (!undoStore_.canUndo()) return beep();
    stepThroughHistory(&UndoStore::undo);
}

void PictureWindow::redo() {
    if (!undoStore_.canRedo()) return beep();
    stepThroughHistory(&UndoStore::redo);
}

void PictureWindow::stepThroughHistory(UndoResult (UndoStore::*step)(PictureContent&, EditState&)) {
    const Point centre = centreOfView();  // taken before the step can bring back another zoom
    const UndoResult result = (undoStore_.*step)(*this, *this);
    modifiedLayers_ |= result.layers;
    // showNewContent ends in setZoom, which repaints and refreshes by itself.
    if (result.whole) return showNewContent(centre);
    for (const Layer layer : {Layer::Picture, Layer::Mask}) {
        if (result.layers & bitOf(layer)) layerChanged(layer, result.area);
    }
    refresh();
}

void PictureWindow::showNewContent(Point centre) {
    // The temporary mask has the size of the old picture, which the new one need not share.
    tempMask = {};
    setZoom(zoom, centre);
}

void PictureWindow::setModified(int layers, bool modified) {
    const int now = modified ? modifiedLayers_ | layers : modifiedLayers_ & ~layers;
    if (std::exchange(modifiedLayers_, now) != now) refresh();
}

}  // namespace kv
