#pragma once

#include "ui/controls/color_field.h"
#include "ui/dialogs/settings_form.h"

namespace kv {

/// The general settings. New fonts take effect at once, a new language at the next start.
class SettingsDialog : public SettingsForm {
public:
    SettingsDialog();

    void show() { run(); }

private:
    /// The height is only carried along in the configuration: fonts are found by face and size.
    struct FontChoice {
        Font font = Font::of(defaultFont());
        int height = 15;

        static FontChoice read(FontView inForce, const FontKeys& keys);
        void choose(int largestSize);
        void store(const FontKeys& keys) const;
        std::string caption() const;
    };

    void initDialog() override;
    void exitDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;
    void fillControls() override;
    void setDefaults() override;
    void storeSettings() override;

    std::optional<ColorField> maskColorField_;
    std::uint8_t showMask_ = 0;
    int language_ = kNoLanguage;
    FontChoice bubbleFont_;
    FontChoice panelFont_;
};

}  // namespace kv
