/*
 * Runs an external scan program from a modal dialog and loads the picture that it wrote. The
 * configuration links the steps: `saveSettings` writes the controls there, and `start`,
 * `loadsPicture` and `scannedFile` read only from there, so saving has to come first. The end of
 * the program arrives as a notification, which closes the dialog and lets `open` go on.
 */
#include "io/scan_dialog.h"

#include "io/picture_files.h"
#include "platform/files.h"
#include "platform/process.h"
#include "ui/debug_panel.h"
#include "ui/message_box.h"

namespace kv {
namespace {

enum Control {
    kDialog = 1950,
    kProgram = 1951,
    kProgramLabel = 1952,
    kDirectory = 1953,
    kDirectoryLabel = 1954,
    kParameters = 1955,
    kParametersLabel = 1956,
    kLoadPicture = 1957,
    kPicturePath = 1958,
    kStart = 1959,
    kCancel = 1960,
    kWarning = 1961,
    kPicturePathLabel = 1963,
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "SCAN_DIALOG"},
    {kWarning, "SCAN_TEXT_BETA"},
    {kProgramLabel, "SCAN_TXT_PRG"},
    {kProgram, "SCAN_ENTRY_PRG"},
    {kParametersLabel, "SCAN_TXT_PARAM"},
    {kParameters, "SCAN_ENTRY_PARAM"},
    {kDirectoryLabel, "SCAN_TXT_PATH"},
    {kDirectory, "SCAN_ENTRY_PATH"},
    {kLoadPicture, "SCAN_SWITCH_LOAD"},
    {kPicturePathLabel, "SCAN_TXT_LOAD"},
    {kPicturePath, "SCAN_ENTRY_PICPATH"},
    {kStart, "SCAN_OK"},
    {kCancel, "SCAN_CANCEL"},
};

/// An entry field and its place in the configuration.
struct TextSetting {
    Control field;
    const char* key;
    const char* fallback;

    std::string stored() const { return std::string(config().getStringDefault(key, fallback)); }
};

constexpr TextSetting kProgramSetting{kProgram, "CONFIG_SCANPRG", R"(D:\OS2\CMD.EXE)"};
constexpr TextSetting kDirectorySetting{kDirectory, "CONFIG_SCANPATH", R"(L:\SCANNER)"};
constexpr TextSetting kParametersSetting{
    kParameters, "CONFIG_SCANPARAM",
    R"(/C L:\SCANNER\SCANIMAGE.EXE -d microtek -l 0 -t 0 -x 210 -y 300 --resolution 198 > OUT.PNM)"};
constexpr TextSetting kPictureSetting{kPicturePath, "CONFIG_SCANPICPATH", R"(L:\SCANNER\OUT.PNM)"};
// `initDialog` and `saveSettings` both walk this table, so a field added here is shown and stored
// without further code.
constexpr TextSetting kTextSettings[] = {kProgramSetting, kDirectorySetting, kParametersSetting,
                                         kPictureSetting};
constexpr const char* kLoadPictureKey = "CONFIG_SCANLOADPIC";

constexpr int kLogLevel = 3;

bool loadsPicture() {
    return config().getInt(kLoadPictureKey, 1) != 0;
}

/// A relative path means the same here as it does to the program.
std::string scannedFile() {
    const std::string path = kPictureSetting.stored();
    return path.starts_with('/') ? path : joinPath(kDirectorySetting.stored(), path);
}

}  // namespace

ScanDialog::ScanDialog() : ModalDialog(kControls) {}

bool ScanDialog::open() {
    // A call while the dialog is already up returns at once instead of running it a second time.
    if (window() || !run()) return false;
    if (succeeded_ && loadsPicture()) loadPicture(scannedFile(), Remember::No);
    return true;
}

void ScanDialog::initDialog() {
    for (const TextSetting& setting : kTextSettings) setItemText(setting.field, setting.stored());
    setCheckBox(kLoadPicture, loadsPicture());
    enableItems({kPicturePath}, loadsPicture());
}

bool ScanDialog::wmCommand(int id) {
    // Starting does not dismiss the dialog, whose window must still be there to receive the end of
    // the program.
    if (id == kStart) start();
    if (id == kCancel) dismiss(false);
    return false;
}

bool ScanDialog::wmControl(const ControlEvent& event) {
    if (event.id == kLoadPicture) {
        // Saved before the next line, as `loadsPicture` reads the configuration and not the check
        // box; otherwise the path field would follow the previous state.
        saveSettings();
        enableItems({kPicturePath}, loadsPicture());
    }
    return false;
}

void ScanDialog::wmAppTerminateNotify(const ProgramEnded& end) {
    DebugPanel::log(kLogLevel, format("Application %lu terminated with code %ld\n",
                                      static_cast<unsigned long>(end.process), long{end.returnCode}));
    // Set before the dialog closes, because `open` reads it once `run` has returned. A code other
    // than 0 closes the dialog too, but then no picture is loaded.
    succeeded_ = end.returnCode == 0;
    dismiss(true);
}

// Stores all text fields even when just the check box was clicked, so what was typed until then
// stays stored after a cancel.
void ScanDialog::saveSettings() const {
    for (const TextSetting& setting : kTextSettings)
        config().setString(setting.key, window().item(setting.field).text());
    config().setInt(kLoadPictureKey, getCheckBox(kLoadPicture));
}

void ScanDialog::start() const {
    saveSettings();
    const ProgramCall call{.program = kProgramSetting.stored(),
                           .parameters = kParametersSetting.stored(),
                           .directory = kDirectorySetting.stored()};
    // On an error the dialog stays open after the message, so the user can correct the fields and
    // start again.
    if (const std::error_code error = startProgram(call, window()))
        plainMessageBox(format("Program failed error %x", unsigned(error.value())));
}

}  // namespace kv
