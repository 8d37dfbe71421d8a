#pragma once

#include "ui/dialogs/settings_form.h"

namespace kv {

/// Which operations put their result into a new window.
class NewWindowSettingsDialog : public SettingsForm {
public:
    NewWindowSettingsDialog();

    void show() { run(); }
};

}  // namespace kv
