/*
 * Carries out the commands of the Actions menu. `runActionCommand` offers the number to six groups
 * in turn, and a group that doesn't list it returns without doing anything. The dialog group works
 * on the current picture, the other five on the window that they are given. Those five ask
 * `destinationFor` where the result goes, each with the setting for its own kind of operation.
 */
#include "app/action_commands.h"

#include "app/application.h"
#include "ops/border.h"
#include "ops/brightness_contrast.h"
#include "ops/color_replacement.h"
#include "ops/conversion.h"
#include "ops/mirroring.h"
#include "ops/rotation.h"
#include "ops/scaling.h"
#include "ui/commands.h"

namespace kv {
namespace {

// Each of these ignores the commands of the others.

void runDialogCommand(int id) {
    // Const covers only the pointers, so the dialogs can still be run. They exist from
    // `createGlobalObjects` to `deleteGlobalObjects`, and a dialog command outside that span would
    // follow an empty pointer.
    const Application& a = app();
    switch (id) {
        case Cmd::Rotate: return a.rotateDialog->runForCurrentPicture();
        case Cmd::Mirror: return a.mirrorDialog->runForCurrentPicture();
        case Cmd::Border: return a.borderDialog->runForCurrentPicture();
        case Cmd::Scale: return a.sizeDialog->runForCurrentPicture();
        case Cmd::BrightnessContrast: return a.brightnessContrastDialog->runForCurrentPicture();
        case Cmd::ReplaceColor: return a.colorReplaceDialog->runForCurrentPicture();
        default: return;
    }
}

void runConvertCommand(PictureWindow& window, int id) {
    // The setting is read when the command runs, so a change to it counts from the next command
    // on. Diffusion is passed for gray and colour too, unless a case names another dither.
    const auto convert = [&](PicKind kind, Dither dither = Dither::Diffusion) {
        convertPicture(window, destinationFor(settings().newWinConverting), kind, dither);
    };
    switch (id) {
        case Cmd::ConvertThreshold: return convert(PicKind::BlackWhite, Dither::Threshold);
        case Cmd::ConvertDiffused: return convert(PicKind::BlackWhite);
        case Cmd::ConvertGray: return convert(PicKind::Gray8);
        case Cmd::ConvertColor8: return convert(PicKind::Color8);
        case Cmd::ConvertColor24: return convert(PicKind::Color24);
        default: return;
    }
}

void runRotateCommand(PictureWindow& window, int id) {
    const auto rotate = [&](int degrees) {
        rotatePicture(window, destinationFor(settings().newWinRotating), degrees);
    };
    switch (id) {
        case Cmd::Rotate45: return rotate(45);
        case Cmd::Rotate90: return rotate(90);
        case Cmd::Rotate180: return rotate(180);
        case Cmd::Rotate270: return rotate(270);
        default: return;
    }
}

void runMirrorCommand(PictureWindow& window, int id) {
    const auto mirror = [&](Mirror direction) {
        mirrorPicture(window, destinationFor(settings().newWinMirroring), direction);
    };
    switch (id) {
        case Cmd::MirrorHorizontal: return mirror(Mirror::Horizontal);
        case Cmd::MirrorVertical: return mirror(Mirror::Vertical);
        default: return;
    }
}

void runScaleCommand(PictureWindow& window, int id) {
    const auto scale = [&](Size size) {
        scalePicture(window, destinationFor(settings().newWinSizing), size);
    };
    switch (id) {
        // Takes a stored size as it is, whereas the three cases below work out theirs from the
        // picture's present size.
        case Cmd::ScaleLastPixels: return scale(lastPixelSize());
        case Cmd::ScaleLastPercent: return scale(sizeByLastPercent(window.picture.size()));
        case Cmd::Halve: return scale(halvedSize(window.picture.size()));
        case Cmd::Double: return scale(doubledSize(window.picture.size()));
        default: return;
    }
}

void runBrightnessCommand(PictureWindow& window, int id) {
    // The window decides which layer changes and whether its mask limits the change, so the same
    // command can act on the picture or on another layer.
    const auto adjust = [&](BrightnessContrast change) {
        applyBrightnessContrast(window, destinationFor(settings().newWinBrightness),
                                {.layer = window.editTarget, .respectMask = window.useMask}, change);
    };
    switch (id) {
        case Cmd::BrightnessContrastAgain: return adjust(lastBrightnessContrast());
        // A field that is not named keeps its default, so each of these fixed steps sets only one
        // of the two values.
        case Cmd::ContrastPlus25: return adjust({.contrast = 25});
        case Cmd::ContrastPlus100: return adjust({.contrast = 100});
        case Cmd::ContrastMinus25: return adjust({.contrast = -25});
        case Cmd::ContrastMinus100: return adjust({.contrast = -100});
        case Cmd::BrightnessPlus25: return adjust({.brightness = 25});
        case Cmd::BrightnessPlus100: return adjust({.brightness = 100});
        case Cmd::BrightnessMinus25: return adjust({.brightness = -25});
        case Cmd::BrightnessMinus100: return adjust({.brightness = -100});
        default: return;
    }
}

}  // namespace

// All six run for every number. A number must therefore be listed in one group only, or a single
// command would do two things.
void runActionCommand(PictureWindow& window, int id) {
    runDialogCommand(id);
    runConvertCommand(window, id);
    runRotateCommand(window, id);
    runMirrorCommand(window, id);
    runScaleCommand(window, id);
    runBrightnessCommand(window, id);
}

}  // namespace kv
