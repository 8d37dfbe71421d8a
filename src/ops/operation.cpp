/*
 * Runs an operation on content that shares the window's pixels, then either hands the result back
 * to that window or opens a new one for it. Nothing is handed over until the work has succeeded; a
 * failure returns null before that.
 */
#include "ops/operation.h"

#include "platform/desktop.h"
#include "window/workspace.h"

namespace kv {
namespace {

PictureWindow* runInPlace(PictureWindow& window, PictureContent content, const Operation& operation) {
    if (!window.lasso.isClosed()) content.lasso.open();
    if (!operation.work(content)) return nullptr;
    window.replaceContent(std::move(content), operation.undoes);
    return &window;
}

PictureWindow* runIntoNewWindow(const PictureWindow& source, PictureContent content,
                                const Operation& operation, std::optional<std::string> name) {
    if (!source.lasso.isValid() && !operation.takesOpenLasso) content.lasso = {};
    // A layer that still has the source's bits is cloned, or painting in one window would show in
    // the other. A layer that the work has replaced has other bits and is passed on without a
    // second copy.
    const auto unshared = [&](Layer which) {
        const Bitmap& layer = content.layer(which);
        return layer.bits == source.layer(which).bits ? layer.clone() : layer;
    };
    if (!operation.work(content) || !replaceLayers(content, unshared)) return nullptr;

    PictureWindow& result =
        createPictureWindow(std::move(content), name ? std::move(*name) : nextNewWindowName());
    if (operation.keepsFileType) result.pictureFileType = source.pictureFileType;
    result.setModified(operation.modifies & result.presentLayers(), true);
    return &result;
}

}  // namespace

PictureWindow* runOperation(PictureWindow& window, Destination destination, const Operation& operation) {
    const WaitPointer wait;
    std::optional<std::string> name;
    if (destination == Destination::NewWindow && operation.numbersFirst) name = nextNewWindowName();
    std::optional<PictureContent> content = window.share();
    if (!content) return nullptr;
    return destination == Destination::InPlace
               ? runInPlace(window, std::move(*content), operation)
               : runIntoNewWindow(window, std::move(*content), operation, std::move(name));
}

bool replaceLayers(PictureContent& content, const std::function<Bitmap(Layer)>& make) {
    content.picture = make(Layer::Picture);
    if (!content.picture) return false;
    if (!content.mask) return true;
    // The picture is already replaced here, so after a false the content is half changed and fit
    // only to be dropped.
    content.mask = make(Layer::Mask);
    return bool(content.mask);
}

}  // namespace kv
