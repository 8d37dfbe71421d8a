#pragma once

#include "ui/dialog.h"

namespace kv {

/// The options of a tool. The page lives from start to exit, and shows inside the `GlobalDialog`.
class PanelPage : public Dialog {
public:
    explicit PanelPage(ControlTable controlTable);

    /// Brings the tool options to the front, with this page in them. The keyboard stays where it is.
    virtual void show();
    std::string_view getTitle() const;

protected:
    void close() override;
};

/// The floating frame of the tool options. It hosts one page at a time, takes that page's size and title, and
/// remembers its place.
class GlobalDialog : public Dialog {
public:
    GlobalDialog();

    void showPage(PanelPage& page);

private:
    void wmMove() override;
    Rect wantedPlace() const;

    PanelPage* page_ = nullptr;
};

}  // namespace kv
