#pragma once

#include "ui/dialogs/settings_form.h"

namespace kv {

/// The options for loading and saving JPEG, BMP and PNG files.
class FileSettingsDialog : public SettingsForm {
public:
    FileSettingsDialog();

    void open() { run(); }
};

}  // namespace kv
