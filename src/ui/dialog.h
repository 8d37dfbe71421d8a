#pragma once

#include <initializer_list>
#include <map>
#include <span>

#include "platform/controls.h"

namespace kv {

/// A control and the language key of its text. Its help text has the key "HLP_" + key.
struct ControlKeyEntry {
    int id;
    const char* key;
};
/// The first entry stands for the dialog itself: its id is the template's number, its text the title.
using ControlTable = std::span<const ControlKeyEntry>;

/// Both ends are inside.
struct Range {
    int low;
    int high;

    constexpr int clamp(int value) const { return std::clamp(value, low, high); }
};

/// Base of every dialog, page and panel. It binds a window made from a template to an object, gives it its
/// texts and help, and turns its messages into calls of the handlers below. The object lives from start to
/// exit; the window may come and go.
class Dialog {
public:
    explicit Dialog(ControlTable controlTable);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    /// False while there is no window.
    const DialogWindow& window() const { return window_; }
    int getDialogId() const { return controlTable_.front().id; }

    /// A key without a text leaves the template's text.
    void setTexts() const;
    void setPanelFont() const;
    /// Gives every control of the table that exists now its help bubble. The dialog's own help belongs to its
    /// free background.
    void registerBubbleHelp() const;
    void unregisterBubbleHelp() const;

protected:
    enum Behaviour { kPlain = 0, kCloseByEsc = 1, kGiveFocusBack = 2 };
    void loadWindow(DialogWindow::Kind kind, int behaviour);
    void destroyWindow();
    /// Hides the window and any help bubble at once. A modal run returns when the current message is handled.
    void dismiss(bool accepted) const;
    ControlTable controlTable() const { return controlTable_; }

    /// True from these two asks for the keyboard to go back to the picture; only pages and panels heed it.
    virtual bool wmCommand(int id);
    virtual bool wmControl(const ControlEvent& event);
    virtual void wmChar(const KeyDown& press);
    /// Ids 4, 9 and 10 are taken.
    virtual void wmTimer(int id);
    virtual void wmMove();
    virtual void wmAppTerminateNotify(const ProgramEnded& end);
    /// The window's close button. Dismisses the dialog as not accepted.
    virtual void wmClose();
    /// What Esc does: the same as the close button.
    virtual void close();

    /// The control takes numbers somewhat beyond the range, so it can show an odd stored value unchanged; a
    /// number that the user enters is corrected as soon as it is complete.
    void initSpinButton(int id, Range range, int value);
    /// Limited to the range of `initSpinButton`.
    int getSpinValue(int id) const;
    void setSpinValue(int id, int value) const { window_.spin(id).setValue(value); }
    /// Also for radio buttons, and for push buttons that stay down.
    void setCheckBox(int id, bool checked) const { window_.button(id).setChecked(checked); }
    bool getCheckBox(int id) const { return window_.button(id).isChecked(); }
    /// The other radio buttons of its group go off.
    void checkRadioButton(int id) const { setCheckBox(id, true); }
    void setItemText(int id, std::string_view text) const { window_.item(id).setText(text); }
    void setItemNumber(int id, int number) const { setItemText(id, std::to_string(number)); }
    void setItemTextByKey(int id, std::string_view key) const;
    void enableItems(std::initializer_list<int> ids, bool enabled) const;

private:
    /// A control, or the dialog's own window.
    Window windowWithId(int id) const;
    void dispatch(const Message& message);
    void onControl(const ControlEvent& event);
    void onKey(const KeyDown& press);
    void onTimer(int id);

    ControlTable controlTable_;
    DialogWindow window_;
    int behaviour_ = kPlain;
    std::map<int, Range> spinRanges_;
};

/// While it lives, the windows of all dialogs but one are disabled. Inside a running `ModalDialog` it does
/// nothing.
class OtherDialogsDisabled {
public:
    explicit OtherDialogsDisabled(const Window& spared = {});
    ~OtherDialogsDisabled();
    OtherDialogsDisabled(const OtherDialogsDisabled&) = delete;
    OtherDialogsDisabled& operator=(const OtherDialogsDisabled&) = delete;

private:
    std::vector<Window> disabled_;
};

}  // namespace kv
