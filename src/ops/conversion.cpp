/*
 * Converts a window's picture to another kind, in place or into a new window, and runs the dialog
 * that offers the kinds. convertPicture packs the change into a callback for runOperation, which
 * receives the picture content to alter. The dialog lists the kinds other than the current one and
 * maps the selected line back through kinds_, so list and vector must keep the same order.
 */
#include "ops/conversion.h"

#include "config/language.h"
#include "picture/convert.h"
#include "window/workspace.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1150,
    kKind = 1151,
    kKindLabel = 1152,
    kOk = 1153,
    kCancel = 1154,
    kNewWindow = 1156
};
constexpr ControlKeyEntry kControls[] = {
    {kDialog, "DLGKONVERTPIC"}, {kKind, "DLGKPCOMBO"},    {kKindLabel, "DLGKPBILDARTTXT"},
    {kOk, "DLGKPOK"},           {kCancel, "DLGKPCANCEL"}, {kNewWindow, "DLGKPKEEPOLD"},
};

}  // namespace

bool convertPicture(PictureWindow& window, Destination destination, PicKind kind, Dither dither) {
    if (kind == window.kind) return false;
    // Unlike the other operations, a conversion uses up a window's number in place too.
    if (destination == Destination::InPlace) ++workspace().newWindowCounter;

    const BlackWhiteRule rule{.threshold = settings().bwThreshold, .diffuse = dither == Dither::Diffusion};
    const auto convert = [&](PictureContent& content) {
        // The old picture, kind and palette are all inputs here, so none of them may be
        // overwritten before this call returns.
        ConvertedImage converted = convertImage(content.picture, content.kind, content.palette, kind, rule);
        content.picture = std::move(converted.image);
        content.kind = kind;
        content.palette = converted.palette;
        if (!isEditable(kind)) {
            content.mask = {};
            content.lasso = {};
        }
        // An empty image means that the conversion failed, and this reports it to runOperation.
        return bool(content.picture);
    };
    return runOperation(window, destination,
                        {.work = convert, .modifies = kPictureLayer, .numbersFirst = true});
}

std::string_view kindText(PicKind kind) {
    switch (kind) {
        case PicKind::BlackWhite: return textOf("STR_BITMAP");
        case PicKind::Gray8: return textOf("STR_GRAUBILD");
        case PicKind::Color8: return textOf("STR_FARBBILD256");
        case PicKind::Color24: return textOf("STR_ECHTFARBBILD");
        default: return textOf("PIC_KIND_UNKNOWN");
    }
}

ConvertDialog::ConvertDialog()
    : OperationDialog(kControls, {.ok = kOk, .cancel = kCancel, .newWindow = kNewWindow}) {}

void ConvertDialog::initControls() {
    kinds_ = {PicKind::BlackWhite, PicKind::Gray8, PicKind::Color8, PicKind::Color24};
    std::erase(kinds_, target().kind);
    std::vector<std::string> texts(kinds_.size());
    std::ranges::transform(kinds_, texts.begin(), kindText);
    window().list(kKind).setItems(texts);
    window().list(kKind).select(0);
}

void ConvertDialog::apply(Destination destination) {
    const int line = window().list(kKind).selection();
    // A negative line means that nothing is selected, and then nothing is converted.
    if (line >= 0) convertPictureDithered(target(), destination, kinds_[line]);
}

}  // namespace kv
