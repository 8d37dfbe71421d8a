#include "ui/dialogs/settings_dialog.h"

#include "config/text.h"
#include "ui/bubble_help.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1300,
    kNewPictureGroup = 1301,
    kMaskGroup = 1302,
    kMaskColorPlace = 1303,
    kMaskColor = 1304,
    kMaskColorLabel = 1305,
    kUseTempMask = 1310,
    kUseMask = 1311,
    kShowMask = 1312,
    kOk = 1315,
    kDefault = 1316,
    kCancel = 1317,
    kMaskIntensity = 1318,
    kMaskIntensityLabel = 1319,
    kToolIntensityGroup = 1320,
    kUndoGroup = 1321,
    kUndoSteps = 1322,
    kZoomGroup = 1323,
    kZoomNewPicture = 1324,
    kBubbleGroup = 1325,
    kBubbleAlways = 1326,
    kBubbleByKeys = 1327,
    kLanguageGroup = 1328,
    kMaskPaintGroup = 1329,
    kMaskPaintInColor = 1330,
    kWarningGroup = 1331,
    kWarnPicture = 1332,
    kWarnMask = 1333,
    kWarnLasso = 1334,
    kGermanButton = 1335,
    kBubbleFont = 1336,
    kPanelFontGroup = 1337,
    kPanelFont = 1338,
    kScrollGroup = 1339,
    kEnglishButton = 1340,
    kScrollFast = 1341,
    kScrollSafe = 1342,
    kThresholdGroup = 1343,
    kThreshold = 1344,
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "CFG_PANEL"},
    {kNewPictureGroup, "CFG_GRP_FORNEWPIC"},
    {kMaskGroup, "CFG_GRP_MASK"},
    {kMaskColorLabel, "CFG_MASKCOLORTXT"},
    {kMaskColor, "CFG_MASKCOLORVIEW"},
    {kMaskIntensityLabel, "CFG_TXT_INTENS"},
    {kMaskIntensity, "CFG_VALUE_INTENS"},
    {kShowMask, "CFG_SHOWMASK"},
    {kUseMask, "CFG_USEMASK"},
    {kToolIntensityGroup, "CFG_GRP_TOOLINTENSITY"},
    {kUseTempMask, "CFG_USE_TMPMASK"},
    {kZoomGroup, "CFG_GRP_ZOOM"},
    {kZoomNewPicture, "CFG_ZOOMNEWPIC"},
    {kMaskPaintGroup, "CFG_GRP_BLACKMASKPAINTING"},
    {kMaskPaintInColor, "CFG_BLACKMASKPAINTING"},
    {kUndoGroup, "CFG_GRP_UNDO"},
    {kUndoSteps, "CFG_UNDOSTEPS"},
    {kThresholdGroup, "CFG_GRP_BW_THRESHOLD"},
    {kThreshold, "CFG_BW_THRESHOLD"},
    {kWarningGroup, "CFG_GRP_WARNING"},
    {kWarnPicture, "CFG_SWITCH_SAVEPIC"},
    {kWarnMask, "CFG_SWITCH_SAVEMASK"},
    {kWarnLasso, "CFG_SWITCH_SAVELASSO"},
    {kScrollGroup, "CFG_GRP_SCROLL"},
    {kScrollFast, "CFG_RADIO_SCROLLFAST"},
    {kScrollSafe, "CFG_RADIO_SCROLLSAVE"},
    {kBubbleGroup, "CFG_GRP_BUBBLEHELP"},
    {kBubbleAlways, "CFG_BUBBLE_ALLWAYS"},
    {kBubbleByKeys, "CFG_BUBBLE_SHORTCUT"},
    {kBubbleFont, "CFG_BUBBLEHELPFONT"},
    {kPanelFontGroup, "CFG_GRP_DIALOGFONT"},
    {kPanelFont, "CFG_DIALOGFONT"},
    {kLanguageGroup, "CFG_GRP_LANGUAGE"},
    {kGermanButton, "CFG_LANGUAGE_DEUTSCH"},
    {kEnglishButton, "CFG_LANGUAGE_ENGLISH"},
    {kOk, "CFG_OK"},
    {kDefault, "CFG_DEFAULT"},
    {kCancel, "CFG_CANCEL"},
};

constexpr SettingSwitch kSwitches[] = {
    {kUseMask, &Settings::defaultUseMask},
    {kUseTempMask, &Settings::useTmpMask},
    {kZoomNewPicture, &Settings::zoomNewPicture},
    {kMaskPaintInColor, &Settings::maskPaintBlackWhite, false},
    {kWarnPicture, &Settings::pictureModifiedWarning},
    {kWarnMask, &Settings::maskModifiedWarning},
    {kWarnLasso, &Settings::lassoModifiedWarning},
    {kScrollFast, &Settings::safetyScroll, false},
    {kScrollSafe, &Settings::safetyScroll},
    {kBubbleAlways, &Settings::useBubbleHelp},
    {kBubbleByKeys, &Settings::useBubbleHelp, false},
};

constexpr SettingNumber kNumbers[] = {
    {kMaskIntensity, &Settings::defaultMaskIntensity, {30, 100}},
    {kUndoSteps, &Settings::maxUndoSteps, {0, 99}},
    {kThreshold, &Settings::bwThreshold, {1, 254}},
};

/// The mask's bit in `Settings::showMaskPicture`.
constexpr std::uint8_t kMaskShown = 2;

}  // namespace

SettingsDialog::FontChoice SettingsDialog::FontChoice::read(FontView inForce, const FontKeys& keys) {
    if (inForce.face.empty()) return {};
    return {Font::of(inForce), config().getInt(keys.height, FontChoice().height)};
}

void SettingsDialog::FontChoice::choose(int largestSize) {
    if (const std::optional<Font> chosen = showFontDialog(font)) {
        font = {chosen->face, std::clamp(chosen->size, kSmallestFontSize, largestSize)};
        height = findFontMetrics(font).lineHeight;
    }
}

void SettingsDialog::FontChoice::store(const FontKeys& keys) const {
    config().setInt(keys.size, font.size);
    config().setInt(keys.height, height);
    config().setString(keys.face, font.face);
}

std::string SettingsDialog::FontChoice::caption() const {
    return escapeMnemonic(format("%s %d", font.face.c_str(), font.size));
}

SettingsDialog::SettingsDialog()
    : SettingsForm(kControls, {.switches = kSwitches,
                               .numbers = kNumbers,
                               .okButton = kOk,
                               .cancelButton = kCancel,
                               .defaultButton = kDefault}) {}

void SettingsDialog::initDialog() {
    maskColorField_.emplace(window().item(kMaskColorPlace), kMaskColor, settings().defaultMaskColor);
    showMask_ = settings().showMaskPicture;
    language_ = settings().language;
    bubbleFont_ = FontChoice::read(bubbleFont(), kBubbleFontKeys);
    panelFont_ = FontChoice::read(panelFont(), kPanelFontKeys);
    SettingsForm::initDialog();
}

void SettingsDialog::exitDialog() {
    maskColorField_.reset();
}

bool SettingsDialog::wmCommand(int id) {
    switch (id) {
        case kBubbleFont: bubbleFont_.choose(kLargestBubbleFontSize); break;
        case kPanelFont: panelFont_.choose(kLargestPanelFontSize); break;
        default: return SettingsForm::wmCommand(id);
    }
    fillControls();
    return false;
}

bool SettingsDialog::wmControl(const ControlEvent& event) {
    if (event.id == kShowMask) showMask_ = getCheckBox(kShowMask) ? kMaskShown : 0;
    if (event.id == kGermanButton) language_ = kGerman;
    if (event.id == kEnglishButton) language_ = kEnglish;
    return SettingsForm::wmControl(event);
}

void SettingsDialog::fillControls() {
    SettingsForm::fillControls();
    setCheckBox(kShowMask, (showMask_ & kMaskShown) != 0);
    checkRadioButton(language_ == kGerman ? kGermanButton : kEnglishButton);
    setItemText(kBubbleFont, bubbleFont_.caption());
    setItemText(kPanelFont, panelFont_.caption());
}

void SettingsDialog::setDefaults() {
    SettingsForm::setDefaults();
    const Settings defaults;
    maskColorField_->setColor(defaults.defaultMaskColor);
    showMask_ = defaults.showMaskPicture;
    bubbleFont_ = panelFont_ = {};
}

void SettingsDialog::storeSettings() {
    SettingsForm::storeSettings();
    settings().defaultMaskColor = maskColorField_->getColor();
    settings().showMaskPicture = showMask_;
    settings().language = language_;
    bubbleFont_.store(kBubbleFontKeys);
    panelFont_.store(kPanelFontKeys);
    config().setInt(kLanguageKey, language_);

    ui().bubbleHelp->setFont(bubbleFont_.font);
    for (const Dialog* dialog : ui().dialogs.reversed()) dialog->setPanelFont();
}

}  // namespace kv
