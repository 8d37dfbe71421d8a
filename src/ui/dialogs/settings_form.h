#pragma once

#include <variant>

#include "config/settings.h"
#include "ui/modal_dialog.h"

namespace kv {

/// A check box or radio button, and the setting that it edits. The control shows any value but 0 as on, and a
/// click stores 0 or 1.
struct SettingSwitch {
    int id;
    int Settings::*setting;
    /// Whether the setting is on while the control is.
    bool meaning = true;
};

/// A spin button, and the setting that it edits.
struct SettingNumber {
    int id;
    std::variant<int Settings::*, std::uint8_t Settings::*> setting;
    Range range;
};

/// A dialog that edits a copy of some settings. OK stores the copy, Default resets it and Cancel drops it. A
/// setting whose control the user leaves alone keeps its value, even one outside the control's range.
class SettingsForm : public ModalDialog {
protected:
    struct Contents {
        std::span<const SettingSwitch> switches;
        std::span<const SettingNumber> numbers;
        int okButton = 0;
        int cancelButton = 0;
        int defaultButton = 0;
    };
    SettingsForm(ControlTable controlTable, const Contents& contents);

    void initDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;

    // A dialog with further controls extends these.
    virtual void fillControls();
    virtual void setDefaults();
    virtual void storeSettings();

private:
    void copySettings(const Settings& from, Settings& to) const;

    Contents contents_;
    Settings edited_;
};

}  // namespace kv
