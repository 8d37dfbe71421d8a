#pragma once

#include "ui/dialog.h"

namespace kv {

/// A floating panel that remembers its place and whether it was shown.
class PersistentPanel : public Dialog {
public:
    /// `name` is the configuration key of the place.
    PersistentPanel(ControlTable controlTable, std::string name);

    /// Notes in the configuration whether the panel is shown.
    void storeDisplayState() const;
    /// Puts the panel where it was, and shows it if it was shown at the last exit. Only once the main window
    /// shows can the panel stay above it.
    void restorePlacement();

protected:
    void wmMove() override;

private:
    std::string displayKey() const { return name_ + "_Display"; }

    std::string name_;
};

}  // namespace kv
