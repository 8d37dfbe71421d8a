/*
 * Moves the settings between their struct and the configuration, and picks the fonts from it. One
 * list of keys and fields serves both directions, so a new setting needs a single line there to be
 * read and stored. `panelFont` and `bubbleFont` look into the shared configuration at each call
 * and keep nothing themselves.
 */
#include "config/settings.h"

namespace kv {
namespace {

/// Every setting that is read and stored, in the order of storing.
template <typename SomeSettings, typename Visit>
void forEachSetting(SomeSettings& s, Visit visit) {
    // `SomeSettings` is const when storing and not when reading, so the same calls hand out fields
    // to write or values to read.
    visit("CONFIG_BW_THRESHOLD", s.bwThreshold);
    visit("CONFIG_PNGADAM7", s.pngAdam7);
    visit("CONFIG_PNGCOMPRESSION", s.pngCompression);
    visit("CONFIG_FILEEXPAND", s.fileExpand);
    visit("CONFIG_PNGBACKGROUND", s.pngBackground);
    visit("CONFIG_PNGMASK2ALPHA", s.pngMaskToAlpha);
    visit("CONFIG_PNGALPHA2MASK", s.pngAlphaToMask);
    visit("RED_FORE", s.foreground.red);
    visit("GREEN_FORE", s.foreground.green);
    visit("BLUE_FORE", s.foreground.blue);
    visit("RED_BACK", s.background.red);
    visit("GREEN_BACK", s.background.green);
    visit("BLUE_BACK", s.background.blue);
    visit("RED_MASK", s.defaultMaskColor.red);
    visit("GREEN_MASK", s.defaultMaskColor.green);
    visit("BLUE_MASK", s.defaultMaskColor.blue);
    visit("BRUSH_STEP", s.brushStep);
    visit("SAFETYSCROLL", s.safetyScroll);
    visit("CONFIG_MAXUNDOSTEP", s.maxUndoSteps);
    visit("CONFIG_ZOOMNEWPIC", s.zoomNewPicture);
    visit("CONFIG_USETMPMASK", s.useTmpMask);
    visit("CONFIG_MASKINTENS", s.defaultMaskIntensity);
    visit("CONFIG_USEMASK", s.defaultUseMask);
    visit("CONFIG_SHOWMASKPIC", s.showMaskPicture);
    visit("CONFIG_JPEGFACTOR", s.jpegFactor);
    visit("CONFIG_JPEGPROGRESSIVE", s.jpegProgressive);
    visit("CONFIG_WRITEOS2BMPS", s.writeOs2Bmps);
    visit("CONFIG_USEBUBBLEHELP", s.useBubbleHelp);
    visit("CONFIG_CLOSEPANELBYESC", s.closePanelByEsc);
    visit("CONFIG_AUTOMASK", s.autoMask);
    visit("CONFIG_DELMASK", s.deleteMask);
    visit("CONFIG_LASSOFILLINTENS", s.lassoFillIntensity);
    visit("CONFIG_LASSOLASSOANTIALIAS", s.lassoAntialias);
    visit("CONFIG_STAMPINTENS", s.stampIntensity);
    visit("CONFIG_KEEPHSV", s.keepHsvMask);
    visit("CONFIG_NEWWINSIZING", s.newWinSizing);
    visit("CONFIG_NEWWINROTATING", s.newWinRotating);
    visit("CONFIG_NEWWINMIRROWING", s.newWinMirroring);
    visit("CONFIG_NEWWINLASSOFILLING", s.newWinLassoFilling);
    visit("CONFIG_NEWWINBRIGHTNESSETTING", s.newWinBrightness);
    visit("CONFIG_NEWWINKONVERTING", s.newWinConverting);
    visit("CONFIG_PICMODIFIEDWARNING", s.pictureModifiedWarning);
    visit("CONFIG_MASKMODIFIEDWARNING", s.maskModifiedWarning);
    visit("CONFIG_LASSOMODIFIEDWARNING", s.lassoModifiedWarning);
}

FontView storedFont(const FontKeys& keys, int largestSize) {
    const FontView fallback = defaultFont();
    // The face is a view of the configuration's own text or of the default's, not a copy. The size
    // is limited on its own: a stored 50 becomes 20 for panels and 30 for bubbles.
    return {config().getStringDefault(keys.face, fallback.face),
            std::clamp(config().getInt(keys.size, fallback.size), kSmallestFontSize, largestSize)};
}

}  // namespace

Settings Settings::read(const Dictionary& config) {
    Settings read;
    // A byte keeps the low eight bits of the stored number.
    forEachSetting(read, [&]<typename Field>(const char* key, Field& field) {
        // The field still holds its default here, which serves as the fallback for an absent key
        // or a text without a number. A stored 300 becomes 44 in a byte field.
        field = Field(config.getInt(key, field));
    });
    // Only these three are brought into range, so a stored brush step of 0 becomes 1. Other
    // numbers stay as they were read.
    read.lassoFillIntensity = std::clamp(read.lassoFillIntensity, 1, 100);
    read.stampIntensity = std::clamp(read.stampIntensity, 1, 100);
    read.brushStep = std::clamp(read.brushStep, 1, 200);
    // This discards what the list has just read for CONFIG_KEEPHSV.
    read.keepHsvMask = 0;
    return read;
}

void Settings::store(Dictionary& config) const {
    // Byte fields widen to int here, so they are written as decimal numbers.
    forEachSetting(*this, [&](const char* key, int value) { config.setInt(key, value); });
}

FontView panelFont() {
    constexpr std::size_t kLongestFace = 200;
    const FontView font = storedFont(kPanelFontKeys, kLargestPanelFontSize);
    // A face that is too long also loses its stored size, since the whole default font replaces
    // it.
    return font.face.size() > kLongestFace ? defaultFont() : font;
}

FontView bubbleFont() {
    const FontView font = storedFont(kBubbleFontKeys, kLargestBubbleFontSize);
    // Without a face of its own the bubble font is the default at size 9, whatever size is stored.
    // The panel font keeps its stored size in that case.
    return config().getStringDefault(kBubbleFontKeys.face, "").empty() ? defaultFont() : font;
}

}  // namespace kv
