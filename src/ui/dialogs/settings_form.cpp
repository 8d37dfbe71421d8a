/*
 * Runs a dialog over a private copy of the settings, driven by two tables that tie control ids to
 * members of `Settings`. `initDialog` copies the listed settings in and fills the controls,
 * `wmControl` writes each control's change back into the copy, and OK copies the listed settings
 * out again.
 */
#include "ui/dialogs/settings_form.h"

namespace kv {

SettingsForm::SettingsForm(ControlTable controlTable, const Contents& contents)
    : ModalDialog(controlTable), contents_(contents) {}

void SettingsForm::initDialog() {
    copySettings(settings(), edited_);
    fillControls();
    window().item(contents_.okButton).setFocus();
}

bool SettingsForm::wmCommand(int id) {
    if (id == contents_.okButton) {
        dismiss(true);
        storeSettings();
    } else if (id == contents_.cancelButton) {
        dismiss(false);
    } else if (id == contents_.defaultButton) {
        setDefaults();
        fillControls();
    }
    return false;
}

bool SettingsForm::wmControl(const ControlEvent& event) {
    for (const SettingSwitch& each : contents_.switches) {
        // With `meaning` false the switch is inverted: a checked control gives true == false, so 0
        // is stored, and an unchecked one stores 1.
        if (each.id == event.id) edited_.*each.setting = getCheckBox(each.id) == each.meaning;
    }
    for (const SettingNumber& each : contents_.numbers) {
        if (each.id == event.id)
            std::visit([&](auto setting) { edited_.*setting = getSpinValue(each.id); }, each.setting);
    }
    return false;
}

void SettingsForm::fillControls() {
    for (const SettingSwitch& each : contents_.switches)
        setCheckBox(each.id, (edited_.*each.setting != 0) == each.meaning);
    for (const SettingNumber& each : contents_.numbers)
        std::visit([&](auto setting) { initSpinButton(each.id, each.range, edited_.*setting); },
                   each.setting);
}

void SettingsForm::setDefaults() {
    // This resets the whole copy, even members without a control here. Those never reach the live
    // settings, because `copySettings` moves only what the two tables list.
    edited_ = {};
}

void SettingsForm::storeSettings() {
    copySettings(edited_, settings());
}

void SettingsForm::copySettings(const Settings& from, Settings& to) const {
    const auto copy = [&](auto setting) { to.*setting = from.*setting; };
    for (const SettingSwitch& each : contents_.switches) copy(each.setting);
    for (const SettingNumber& each : contents_.numbers) std::visit(copy, each.setting);
}

}  // namespace kv
