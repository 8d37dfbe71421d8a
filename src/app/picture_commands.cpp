/*
 * Offers a command to six handlers in turn, and the one with a matching case carries it out on the
 * given window. Five of them stand here and are mostly tables from an id to a call;
 * runActionCommand comes from its own header. Commands that alter the whole mask go through
 * changeMask, which sees to creating and saving it first. What is shown and edited is switched
 * through the window's setEditMode.
 */
#include "app/picture_commands.h"

#include "app/action_commands.h"
#include "app/application.h"
#include "io/lasso_files.h"
#include "io/picture_files.h"
#include "io/print/print_dialog.h"
#include "picture/convert.h"
#include "ui/commands.h"
#include "ui/dialogs/color_dialog.h"
#include "window/tools/free_stamp.h"
#include "window/tools/lasso_edit.h"

namespace kv {
namespace {

// The change runs only on a mask that exists and was saved beforehand, and the window is told of
// it afterwards. If the mask cannot be created, nothing happens.
template <typename Change>
void changeMask(PictureWindow& window, Change change) {
    // Noted before createMask, because afterwards an old mask could not be told from a new one.
    const bool hadMask = bool(window.mask);
    if (!window.createMask()) return;
    if (window.saveWholePicture(kMaskLayer)) {
        change(window.mask);
        window.layerChanged(Layer::Mask);
    } else if (!hadMask) {
        // A mask made only for this change is taken away again, so a failed save leaves the window
        // without one, as before. An older mask stays, unchanged.
        window.mask = {};
    }
}

// Drops the result, which matters when closing a window but not for a menu command.
void save(PictureWindow& window, Layer layer, AskName askName) {
    savePictureOrMask(window, layer, askName);
}

void chooseMaskColor(PictureWindow& window) {
    // Without a chosen colour the present one stays.
    if (const std::optional<Color> color = chooseColor(window.maskColor())) window.setMaskColor(*color);
}

/// Only a new zoom is set: setting the same one again would move the view onto the pixel at its centre.
void zoomTo(PictureWindow& window, ZoomFactor zoom) {
    if (zoom != window.zoom) window.setZoom(zoom);
}

// Each of these ignores the commands of the other menus.

void runFileCommand(PictureWindow& window, int id) {
    switch (id) {
        case Cmd::Save: return save(window, Layer::Picture, AskName::IfNeeded);
        case Cmd::SaveAs: return save(window, Layer::Picture, AskName::Always);
        case Cmd::Print: return void(app().printDialog->print(window));
        // Posted and not carried out here: closing destroys the window, while runPictureCommand
        // still passes it to the remaining handlers.
        case Cmd::Close: return window.frame().post(Close{});
        default: return;
    }
}

void runMaskCommand(PictureWindow& window, int id) {
    switch (id) {
        case Cmd::SaveMask: return save(window, Layer::Mask, AskName::IfNeeded);
        case Cmd::SaveMaskAs: return save(window, Layer::Mask, AskName::Always);
        case Cmd::LoadMask: return loadMask(window);
        case Cmd::DeleteMask:
            // Deleting keeps the bitmap and fills it with kUnprotected. A window without a mask is
            // first given one.
            return changeMask(window, [](const Bitmap& mask) { fillBytes(mask, kUnprotected); });
        case Cmd::InvertMask: return changeMask(window, [](const Bitmap& mask) { invertRect8(mask); });
        case Cmd::MaskColor: return chooseMaskColor(window);
        default: return;
    }
}

void runLassoCommand(PictureWindow& window, int id) {
    switch (id) {
        case Cmd::LassoRemove: return void(clearLasso(window));
        case Cmd::LassoFillPicture: return fillLasso(window, Layer::Picture);
        case Cmd::LassoFillMask: return fillLasso(window, Layer::Mask);
        case Cmd::LassoStampFromPicture: return app().freeStamp->createFromLasso(window, Layer::Picture);
        case Cmd::LassoStampFromMask: return app().freeStamp->createFromLasso(window, Layer::Mask);
        case Cmd::LassoCrop: return cropToLasso(window);
        case Cmd::LassoCropNewWindow: return cropToLassoInNewWindow(window);
        case Cmd::LassoDrawInPicture: return paintAlongLasso(window, Layer::Picture, BrushMode::Paint);
        case Cmd::LassoDrawInMask: return paintAlongLasso(window, Layer::Mask, BrushMode::Paint);
        case Cmd::LassoStampInPicture: return paintAlongLasso(window, Layer::Picture, BrushMode::Stamp);
        case Cmd::LassoStampInMask: return paintAlongLasso(window, Layer::Mask, BrushMode::Stamp);
        case Cmd::LassoLoad: return loadLasso(window);
        case Cmd::LassoSave: return void(saveLasso(window));
        default: return;
    }
}

void runEditCommand(PictureWindow& window, int id) {
    switch (id) {
        case Cmd::Undo: return window.undo();
        case Cmd::Redo: return window.redo();
        case Cmd::EditPicture: return window.setEditMode({.editTarget = Layer::Picture});
        case Cmd::EditMask: return window.setEditMode({.editTarget = Layer::Mask});
        // Two entries, one in the Mask menu and one in the Edit menu, work the same switch.
        case Cmd::UseMask:
        case Cmd::RespectMask: return window.setEditMode({.useMask = !window.useMask});
        case Cmd::UseTempMask: return window.setEditMode({.useTempMask = !window.useTempMask});
        default: return;
    }
}

void runViewCommand(PictureWindow& window, int id) {
    switch (id) {
        case Cmd::ZoomOut: return zoomTo(window, zoomedOut(window.zoom));
        // Set even when it is the present zoom, unlike the steps in and out, which go through
        // zoomTo.
        case Cmd::Zoom100: return window.setZoom({});
        case Cmd::ZoomIn: return zoomTo(window, zoomedIn(window.zoom));
        case Cmd::FitWindow: return window.fitFrameToPicture();
        case Cmd::FitPicture: return window.zoomToFit(PictureWindow::Enlarge::Yes);
        case Cmd::ShowPicture: return window.setEditMode({.displayBits = kPictureLayer});
        case Cmd::ShowMask: return window.setEditMode({.displayBits = kMaskLayer});
        // displayBits is a set of layer bits and can hold both, whereas editTarget names a single
        // layer.
        case Cmd::ShowPictureAndMask: return window.setEditMode({.displayBits = kPictureLayer | kMaskLayer});
        default: return;
    }
}

}  // namespace

// Checks neither whether the command is enabled nor whether the window is minimized; onCommand
// does both before calling.
void runPictureCommand(PictureWindow& window, int id) {
    runFileCommand(window, id);
    runMaskCommand(window, id);
    runLassoCommand(window, id);
    runEditCommand(window, id);
    runActionCommand(window, id);
    runViewCommand(window, id);
}

}  // namespace kv
