#include "ui/dialogs/new_window_settings_dialog.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1600,
    kInfo = 1601,
    kRotate = 1602,
    kMirror = 1603,
    kConvert = 1604,
    /// Hidden: filling a lasso always works in place.
    kFillLasso = 1605,
    kBrightness = 1606,
    kScale = 1607,
    kOk = 1608,
    kCancel = 1609,
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "NEWWIN_DIALOG"},     {kInfo, "NW_INFO"},       {kScale, "NW_SIZE"},
    {kRotate, "NW_ROTATE"},         {kMirror, "NW_MIRROR"},   {kFillLasso, "NW_FILLLASSO"},
    {kBrightness, "NW_BRIGHTNESS"}, {kConvert, "NW_KONVERT"}, {kOk, "NW_OK"},
    {kCancel, "NW_CANCEL"},
};

constexpr SettingSwitch kSwitches[] = {
    {kScale, &Settings::newWinSizing},          {kRotate, &Settings::newWinRotating},
    {kMirror, &Settings::newWinMirroring},      {kFillLasso, &Settings::newWinLassoFilling},
    {kBrightness, &Settings::newWinBrightness}, {kConvert, &Settings::newWinConverting},
};

}  // namespace

NewWindowSettingsDialog::NewWindowSettingsDialog()
    : SettingsForm(kControls, {.switches = kSwitches, .okButton = kOk, .cancelButton = kCancel}) {}

}  // namespace kv
