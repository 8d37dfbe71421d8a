#include "app/action_commands.h"

#include "app/application.h"
#include "ops/conversion.h"
#include "ui/commands.h"

namespace kv {
namespace {

void runConvertCommand(PictureWindow& window, int id) {
    const Destination to = destinationFor(settings().newWinConverting);
    switch (id) {
        case Cmd::ConvertThreshold: convertPicture(window, to, PicKind::BlackWhite, Dither::Threshold); break;
        case Cmd::ConvertDiffused: convertPicture(window, to, PicKind::BlackWhite, Dither::Diffusion); break;
        case Cmd::ConvertGray: convertPictureDithered(window, to, PicKind::Gray8); break;
        case Cmd::ConvertColor8: convertPictureDithered(window, to, PicKind::Color8); break;
        case Cmd::ConvertColor24: convertPictureDithered(window, to, PicKind::Color24); break;
        default: break;
    }
}

}  // namespace

void runActionCommand(PictureWindow& window, int id) {
    runConvertCommand(window, id);
}

}  // namespace kv
