/*
 * Builds picture windows, keeps their switches, menus and titles consistent, and closes them
 * again. A window is made in two steps: the constructor takes the content, and once the
 * workspace's list owns the object, createFrame gives it a frame. Setters change the state first
 * and then call for a repaint or a refresh, which derives everything displayed from that state.
 * Closing hands the activation on to another window.
 */
#include "window/picture_window.h"

#include "config/language.h"
#include "picture/picture.h"
#include "platform/files.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/ui_state.h"
#include "window/workspace.h"

namespace kv {

PictureWindow::PictureWindow(PictureContent content, std::string name)
    : PictureContent(std::move(content)),
      EditState{.displayBits = (settings().showMaskPicture & kMaskLayer) | kPictureLayer,
                .useMask = settings().defaultUseMask != 0,
                .useTempMask = settings().useTmpMask != 0},
      fileName(std::move(name)),
      maskFileName(textOf("MASKFILENAME")),
      maskColor_(settings().defaultMaskColor),
      maskIntensity_(settings().defaultMaskIntensity) {
    // Other kinds always get their default palette, whatever came with the content; a Color8
    // picture keeps its own unless that is empty.
    if (kind != PicKind::Color8 || palette.count <= 0) palette = Palette::defaultFor(kind);
}

PictureWindow::~PictureWindow() {
    // The message handlers hold `this`, so the frame goes before the members that they reach.
    frame_.destroy();
}

void PictureWindow::createFrame() {
    frame_ = ChildFrame::create(ui().mainFrame);
    canvas_ = frame_.canvas();
    // The captured `this` requires that the object never moves; copying is deleted and the list
    // holds it by pointer. The handlers are set before the frame is shown and placed, so that
    // messages sent by those steps find them.
    const auto procedure = [this](const Message& message) { workspace().pictureWindowProc(*this, message); };
    frame_.setHandler(procedure);
    canvas_.setHandler(procedure);
    canvas_.acceptDrops(workspace().acceptsFiles);
    frame_.thumbnail().setHandler([this](const Message& message) {
        if (isOneOf<Paint>(message)) paintThumbnail();
    });
    ui().pictureMenu->build(frame_);
    frame_.setVisible(true);
    cascade(Cascade::FitSize);
}

void PictureWindow::setEditMode(const EditMode& mode) {
    const int displayedBefore = displayBits;
    // The edit target comes first and may add its layer to the display. Display bits given in the
    // same call have the last word: asking for the picture as target but for the mask alone on
    // display ends with the mask as target.
    if (mode.editTarget && mode.editTarget != editTarget) {
        editTarget = *mode.editTarget;
        displayBits |= bitOf(editTarget);
    }
    if (mode.displayBits && mode.displayBits != displayBits) {
        displayBits = *mode.displayBits;
        if ((displayBits & bitOf(editTarget)) == 0)
            editTarget = displayBits == kMaskLayer ? Layer::Mask : Layer::Picture;
    }
    useMask = mode.useMask.value_or(useMask);
    useTempMask = mode.useTempMask.value_or(useTempMask);
    if (displayBits != displayedBefore) canvas_.invalidate();
    refresh();
}

bool PictureWindow::clearTempMask() {
    // Fresh pages are zero without being touched, so a stroke pays only for where it goes.
    tempMask = {};
    // The old mask was released first, so the two never need memory together. If this fails,
    // tempMask stays empty.
    tempMask = Bitmap::filled(picture.size(), 0);
    return bool(tempMask);
}

void PictureWindow::setGamma(double value) {
    gamma_ = std::clamp(value, 0.1, 9.9);
    gammaTable_ = buildGammaTable(gamma_);
    canvas_.invalidate();
}

void PictureWindow::setMaskColor(Color color) {
    if (std::exchange(maskColor_, color) == color) return;
    if (displayBits & kMaskLayer) canvas_.invalidate();
    refresh();
}

MenuContext PictureWindow::menuContext() const {
    return {.kind = kind,
            .hasLasso = lasso.isValid(),
            .canUndo = undoStore_.canUndo(),
            .canRedo = undoStore_.canRedo()};
}

void PictureWindow::refresh() {
    // Setters may run before createFrame, when there is nothing to update yet.
    if (!frame_) return;
    updateTitle();
    ui().pictureMenu->enableMenu(frame_, menuContext());
    const std::pair<int, bool> ticks[] = {
        {Cmd::ShowPicture, displayBits == kPictureLayer},
        {Cmd::ShowMask, displayBits == kMaskLayer},
        {Cmd::ShowPictureAndMask, displayBits == (kPictureLayer | kMaskLayer)},
        {Cmd::EditPicture, editTarget == Layer::Picture},
        {Cmd::EditMask, editTarget == Layer::Mask},
        {Cmd::UseMask, useMask},
        {Cmd::RespectMask, useMask},
    };
    // Kinds that cannot be edited show none of these ticks, whatever the switches say.
    for (const auto& [id, ticked] : ticks) frame_.setMenuChecked(id, ticked && editable());
    frame_.setMenuChecked(Cmd::UseTempMask, useTempMask);
    // The panels are shared by all windows and belong to the active one.
    if (workspace().activePicture == this) refreshPanels();
}

void PictureWindow::updateTitle() const {
    if (minimized_) return frame_.setText(fileNameOf(fileName).empty() ? fileName : fileNameOf(fileName));
    // A changed picture with an unchanged mask and lasso starts the title with "*..".
    const auto mark = [&](LayerBit layer) { return isModified(layer) ? '*' : '.'; };
    frame_.setText(format("%c%c%c %s - %s %d*%d*%d", mark(kPictureLayer), mark(kMaskLayer), mark(kLassoLayer),
                          zoomText(zoom).c_str(), fileName.c_str(), picture.width, picture.height,
                          picture.bitsPerPixel));
}

PictureWindow& createPictureWindow(PictureContent content, std::string name) {
    // The list must own the window before the frame is made, because cascade counts the list to
    // see whether this is the sole window.
    PictureWindow& window = workspace().windowList.insertFirst(
        std::make_unique<PictureWindow>(std::move(content), std::move(name)));
    window.createFrame();
    return window;
}

PictureWindow* newBlankPictureWindow(PicKind kind, Size size, Color fill) {
    std::string name = nextNewWindowName();
    // The pixels may start undefined, since fillBits writes them once the allocation has been
    // checked.
    PictureContent content{Bitmap::create(size.width, size.height, bitsPerPixelOf(kind), Init::Undefined),
                           kind, Palette::defaultFor(kind)};
    if (!content.picture) return nullptr;
    fillBits(content.picture, kind, fill, content.palette);
    return &createPictureWindow(std::move(content), std::move(name));
}

void destroyPictureWindow(PictureWindow& window) {
    Workspace& work = workspace();
    const bool wasActive = work.activePicture == &window;
    // Cleared before the removal, which destroys the window, so that nothing finds a dangling
    // pointer on the way.
    if (wasActive) work.activePicture = nullptr;
    work.windowList.remove(window);
    if (!wasActive) return;

    const std::vector<PictureWindow*> others = work.windowList.all();
    // Takes the first window in the list that is not minimized. If all are minimized, no picture
    // is active.
    const auto next = std::ranges::find(others, false, &PictureWindow::minimized);
    if (next == others.end()) return activatePicture(nullptr);
    (*next)->frame().select();
}

}  // namespace kv
