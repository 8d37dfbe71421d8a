#include "ui/dialogs/file_settings_dialog.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1410,
    kJpegGroup = 1306,
    kProgressive = 1307,
    kQualityLabel = 1308,
    kQuality = 1309,
    kBmpGroup = 1313,
    kOldBmpHeader = 1314,
    kPngGroup = 1411,
    kCompression = 1412,
    kCompressionLabel = 1413,
    kAlphaToMask = 1414,
    kPngSaveGroup = 1415,
    kMaskToAlpha = 1416,
    kPngLoadGroup = 1417,
    kDefault = 1420,
    kOk = 1421,
    kCancel = 1422,
    kInterlace = 1424,
    kBackground = 1425,
    kConvert = 1426,
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "DLG_FILESETTINGS"},
    {kJpegGroup, "CFG_GRP_JPEG"},
    {kQualityLabel, "CFG_JPG_KOMPRESSIONTXT"},
    {kQuality, "CFG_JPG_KOMPRESSIONVALUE"},
    {kProgressive, "CFG_JPG_PROGRESSIV"},
    {kBmpGroup, "CFG_GRP_BMP"},
    {kOldBmpHeader, "CFG_BMP_OS2"},
    {kPngGroup, "FS_GRP_PNG"},
    {kPngSaveGroup, "FS_GRP_PNGSAVE"},
    {kCompressionLabel, "FS_TXT_PGNCOMP"},
    {kCompression, "FS_SPIN_PNGCOMP"},
    {kInterlace, "FS_ADAM7"},
    {kMaskToAlpha, "FS_PNG_M2A"},
    {kPngLoadGroup, "FS_GRP_PNGLOAD"},
    {kBackground, "FS_PNGBACKGROUND"},
    {kAlphaToMask, "FS_PNG_A2M"},
    {kConvert, "FS_EXPAND"},
    {kOk, "FS_OK"},
    {kCancel, "FS_CANCEL"},
    {kDefault, "FS_DEFAULT"},
};

constexpr SettingSwitch kSwitches[] = {
    {kProgressive, &Settings::jpegProgressive}, {kOldBmpHeader, &Settings::writeOs2Bmps},
    {kInterlace, &Settings::pngAdam7},          {kMaskToAlpha, &Settings::pngMaskToAlpha},
    {kBackground, &Settings::pngBackground},    {kAlphaToMask, &Settings::pngAlphaToMask},
    {kConvert, &Settings::fileExpand},
};

constexpr SettingNumber kNumbers[] = {
    {kQuality, &Settings::jpegFactor, {0, 100}},
    {kCompression, &Settings::pngCompression, {0, 9}},
};

}  // namespace

FileSettingsDialog::FileSettingsDialog()
    : SettingsForm(kControls, {.switches = kSwitches,
                               .numbers = kNumbers,
                               .okButton = kOk,
                               .cancelButton = kCancel,
                               .defaultButton = kDefault}) {}

}  // namespace kv
