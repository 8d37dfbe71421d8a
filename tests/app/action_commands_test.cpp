/*
 * Runs picture commands through the editor and compares each result with the same operation
 * applied directly to the photo. A table pairs every command with the setting that decides whether
 * its result goes into a new window, and with the expected pixels. The loop turns that setting
 * off, so the result has to appear in the window that was opened for the command.
 */
#include "picture/brightness.h"
#include "picture/convert.h"
#include "picture/resample.h"
#include "support/editor/editor.h"

namespace kv::test {
namespace {

TEST(ActionCommands, EachDoesItsWorkWhereItsSettingSays) {
    // The table below relies on these values. Of a width of 50, 29 percent is 14, and 0 percent of
    // the height still has to give 1 pixel. The huge brightness must arrive as 100. No start value
    // is given for the height, which is expected to be 480.
    Editor editor({.config = {{"CONFIG_SD_ZOOMVALUE_X", "29"},
                              {"CONFIG_SD_ZOOMVALUE_Y", "0"},
                              {"CONFIG_SD_STARTVALUE_X", "7"},
                              {"CONFIG_KH_HELLIGKEIT", "2147483647"},
                              {"CONFIG_KH_KONTRAST", "-9"}}});
    Settings& s = settings();
    s.bwThreshold = 70;
    const Bitmap photo = randomBitmap(50, 21, 24);
    const Bitmap mask = randomBitmap(50, 21, 8, 2);
    const auto converted = [&](PicKind kind, BlackWhiteRule rule = {}) {
        return convertImage(photo, PicKind::Color24, {}, kind, rule).image;
    };
    const auto mirrored = [&](Mirror direction) {
        Bitmap result = photo.clone();
        mirrorBitmap(result, direction);
        return result;
    };
    const auto scaled = [&](int width, int height) {
        const Bitmap result = Bitmap::create(width, height, 24);
        return resampleBitmap(photo, result) ? result : Bitmap();
    };
    const auto adjusted = [&](BrightnessContrast change) {
        Bitmap result = photo.clone();
        brightnessContrastBitmap(result, change, mask);
        return result;
    };
    // The second element refers to the setting itself, which is why the loop can assign to it
    // through a const binding.
    const std::tuple<int, int&, Bitmap> cases[] = {
        {Cmd::ConvertThreshold, s.newWinConverting, converted(PicKind::BlackWhite, {.threshold = 70})},
        {Cmd::ConvertDiffused, s.newWinConverting, converted(PicKind::BlackWhite, {70, true})},
        {Cmd::ConvertGray, s.newWinConverting, converted(PicKind::Gray8)},
        {Cmd::ConvertColor8, s.newWinConverting, converted(PicKind::Color8)},
        {Cmd::Rotate45, s.newWinRotating, rotateBitmap(photo, 45, kWhite)},
        {Cmd::Rotate270, s.newWinRotating, rotateBitmap(photo, 270, kWhite)},
        {Cmd::MirrorHorizontal, s.newWinMirroring, mirrored(Mirror::Horizontal)},
        {Cmd::MirrorVertical, s.newWinMirroring, mirrored(Mirror::Vertical)},
        {Cmd::Halve, s.newWinSizing, scaled(25, 10)},
        {Cmd::Double, s.newWinSizing, scaled(100, 42)},
        {Cmd::ScaleLastPercent, s.newWinSizing, scaled(14, 1)},
        {Cmd::ScaleLastPixels, s.newWinSizing, scaled(7, 480)},
        {Cmd::BrightnessContrastAgain, s.newWinBrightness, adjusted({100, -9})},
        {Cmd::ContrastMinus100, s.newWinBrightness, adjusted({.contrast = -100})},
        {Cmd::BrightnessPlus25, s.newWinBrightness, adjusted({.brightness = 25})},
    };
    for (const auto& [command, newWindow, expected] : cases) {
        PictureWindow& window = editor.open(photo);
        // The expected brightness results were made with this mask, so the window needs the same
        // one.
        window.mask = mask;
        newWindow = false;
        editor.choose(command);
        // Turned on again, so that a later command which wrongly went by this setting would leave
        // its own window unchanged and fail.
        newWindow = true;
        EXPECT_TRUE(samePixels(window.picture, expected)) << "command " << command;
    }
}

}  // namespace
}  // namespace kv::test
