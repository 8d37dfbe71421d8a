#pragma once

#include "config/dictionary.h"
#include "mem/slice.h"
#include "platform/font.h"

namespace kv {

/// The program's general settings, with their defaults. They are read from the configuration once at the
/// start, changed here directly, and stored once at exit. A switch is on when it is not 0; it is a whole
/// number, so that a value written by hand, such as 2, is stored back as it was read.
struct Settings {
    /// Actions kept for undo; 0 or less switches it off.
    int maxUndoSteps = 5;
    int zoomNewPicture = 0;
    int safetyScroll = 1;
    int useBubbleHelp = 1;
    int closePanelByEsc = 1;
    int pictureModifiedWarning = 1;
    int maskModifiedWarning = 0;
    int lassoModifiedWarning = 0;

    // What a new picture window starts with.
    Color defaultMaskColor = Color::rgb(255, 0, 0);
    std::uint8_t defaultMaskIntensity = 70;
    int defaultUseMask = 1;
    int useTmpMask = 1;
    /// 1 the picture, 2 the mask.
    std::uint8_t showMaskPicture = 3;

    // Painting.
    Color foreground = kBlack;
    Color background = kWhite;
    /// Paint on the mask in black and white, not in the two colours above. Never stored.
    int maskPaintBlackWhite = 1;
    /// The channels that painting leaves alone: 1 hue, 2 saturation, 4 brightness. Stored, but never read
    /// back.
    int keepHsvMask = 0;
    /// The distance between the dabs of a line, in percent of their size.
    int brushStep = 10;
    int stampIntensity = 100;
    int lassoFillIntensity = 100;
    int lassoAntialias = 0;
    int autoMask = 0;
    int deleteMask = 1;
    std::uint8_t bwThreshold = 128;

    // Which direct commands put their result into a new window.
    int newWinSizing = 1;
    int newWinRotating = 1;
    int newWinMirroring = 1;
    int newWinLassoFilling = 1;
    int newWinBrightness = 1;
    int newWinConverting = 1;

    // Files.
    std::uint8_t jpegFactor = 75;
    int jpegProgressive = 0;
    int writeOs2Bmps = 1;
    int fileExpand = 0;
    int pngAdam7 = 0;
    /// -1 is the library's default.
    int pngCompression = -1;
    int pngBackground = 0;
    int pngMaskToAlpha = 1;
    int pngAlphaToMask = 0;

    static Settings read(const Dictionary& config);
    void store(Dictionary& config) const;
};

/// As stored under "CONFIG_LANGUAGE". Any other number means English.
enum Language : int { kNoLanguage = 0, kEnglish = 1, kGerman = 2 };
constexpr const char* kLanguageKey = "CONFIG_LANGUAGE";

/// This floor's share of the application.
struct ConfigState : Settings, Slice<ConfigState> {
    Dictionary config;
    Dictionary languageTexts;
    int language = kNoLanguage;

    /// As the program was started.
    std::string programPath;
    std::string configDir;
    /// Where the file dialogs start; each ends in a slash.
    std::string loadDir;
    std::string saveDir;
    std::string maskDir;
};

inline ConfigState& settings() {
    return ConfigState::current();
}

inline Dictionary& config() {
    return settings().config;
}

/// Where the configuration keeps a font.
struct FontKeys {
    const char* face;
    const char* size;
    const char* height;
};
constexpr FontKeys kPanelFontKeys{"CONFIG_PANELFONT", "CONFIG_PANELFONTSIZE", "CONFIG_PANELFONTLEMHEIGHT"};
constexpr FontKeys kBubbleFontKeys{"CONFIG_BUBBLEHELPFONT", "CONFIG_BUBBLEHELPFONTSIZE",
                                   "CONFIG_BUBBLEHELPLEMHEIGHT"};

constexpr FontView defaultFont() {
    return {"WarpSans", 9};
}
/// The font of dialogs and panels, and that of the help bubbles, at sizes that the settings dialog allows.
/// A face from the configuration is valid until its key is set again.
FontView panelFont();
FontView bubbleFont();
constexpr int kSmallestFontSize = 2;
constexpr int kLargestPanelFontSize = 20;
constexpr int kLargestBubbleFontSize = 30;

}  // namespace kv
