/*
 * Turns a change of pixel values into an operation on one layer, and gives such changes a dialog
 * with a live preview. `retouchLayer` clones the chosen layer, lets the retouch write into the
 * clone and leaves the rest to `runOperation`. The dialog points its preview at the chosen layer
 * and redraws it after each control event.
 */
#include "ops/retouching.h"

namespace kv {

bool retouchLayer(PictureWindow& window, Destination destination, LayerChoice choice,
                  const Retouch& retouch) {
    if (!window.editable()) return false;
    const bool onMask = choice.layer == Layer::Mask;
    const bool needsMask = onMask || (retouch.newWindowGetsMask && destination == Destination::NewWindow);
    const auto work = [&](PictureContent& content) {
        Bitmap& layer = onMask ? content.mask : content.picture;
        if (layer) {
            // The content still shares its pixels with the window, and `change` writes in place.
            // Without the clone it would alter the source, even for a new window.
            layer = layer.clone();
            if (!layer) return false;
        }
        if (needsMask && !content.createMask()) return false;
        // `layer` refers to the content's field, so a mask made just above is what gets changed.
        // The weights come from the window's own mask; one made for the new window plays no part
        // in them.
        retouch.change(layer, choice.respectMask && !onMask ? BitmapDesc(window.mask) : BitmapDesc());
        return true;
    };

    const LayerBit changed = bitOf(choice.layer);
    PictureWindow* result =
        runOperation(window, destination, {.work = work, .modifies = changed, .undoes = changed});
    if (result) result->setEditMode({.displayBits = result->displayBits | changed});
    return result != nullptr;
}

LayerChoice RetouchDialog::layerChoice() const {
    return {.layer = getCheckBox(controls_.onMask) ? Layer::Mask : Layer::Picture,
            .respectMask = getCheckBox(controls_.respectMask)};
}

void RetouchDialog::initControls() {
    const bool hasMask = bool(target().mask);
    const Layer layer = hasMask ? target().editTarget : Layer::Picture;
    checkRadioButton(layer == Layer::Mask ? controls_.onMask : controls_.onPicture);
    setCheckBox(controls_.respectMask, hasMask && target().useMask);
    enableItems({controls_.onMask, controls_.respectMask}, hasMask);

    // The preview needs the layer chosen above, and `initValues` may already use the preview, so
    // this order has to stay.
    preview_ = std::make_unique<SectionPreview>(window().item(controls_.previewPlaceholder),
                                                controls_.preview, target().layer(layer));
    preview_->onProcess = [this](const BitmapDesc& section) { processSection(section); };
    initValues();
    enableControlsFor(layer);
}

void RetouchDialog::onButton(int id) {
    if (id == controls_.zoomIn) preview_->zoomIn();
    if (id == controls_.zoomReset) preview_->zoomToActualSize();
    if (id == controls_.zoomOut) preview_->zoomOut();
}

bool RetouchDialog::wmControl(const ControlEvent& event) {
    if (event.id == controls_.onPicture || event.id == controls_.onMask) {
        const Layer layer = layerChoice().layer;
        preview_->setPicture(target().layer(layer));
        enableControlsFor(layer);
    }
    preview_->invalidate();
    return false;
}

void RetouchDialog::exitDialog() {
    preview_.reset();
}

}  // namespace kv
