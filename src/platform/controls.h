#pragma once

#include "platform/window.h"

namespace kv {

/// A push button, check box or radio button. A push button that can stay down does so only when told to.
class Button : public Window {
public:
    explicit Button(Window window = {}) : Window(std::move(window)) {}

    void setChecked(bool checked) const;
    bool isChecked() const;
    /// True while the user holds the button down.
    bool isHeld() const;
};

/// Takes any typed number, and limits it to its range.
class SpinButton : public Window {
public:
    explicit SpinButton(Window window) : Window(std::move(window)) {}

    void setRange(int low, int high) const;
    void setValue(int value) const;
    int value() const;
    /// True between the first typed digit and `SpinEnded`. Setting the value then would spoil the typing.
    bool isBeingTyped() const;
    /// From now on the field shows this text, and its arrows only notify `SpinUp` and `SpinDown`.
    void showText(std::string_view text) const;
};

/// A list box or a drop-down combo box.
class ListBox : public Window {
public:
    explicit ListBox(Window window = {}) : Window(std::move(window)) {}

    /// Replaces all lines and leaves none selected.
    void setItems(const std::vector<std::string>& items) const;
    void select(int index, bool selected = true) const;
    /// The first selected line, or -1.
    int selection() const;
    /// All selected lines, from the top.
    std::vector<int> selections() const;
    /// Enter in this list notifies `Entered` instead of pressing the default button.
    void takeEnterKey() const;
};

/// A read-only field of many lines.
class TextArea : public Window {
public:
    explicit TextArea(Window window) : Window(std::move(window)) {}

    /// Adds to the end, and drops the oldest text beyond `limit` characters.
    void append(std::string_view text, int limit) const;
};

/// A dialog, page or panel made from a template in resources/dialogs. Its handler gets the `Command` and
/// `ControlEvent` of every control, `KeyDown` for Esc, `Close`, `Activated` and `Moved`. Enter presses the
/// default button.
class DialogWindow : public Window {
public:
    DialogWindow() = default;
    explicit DialogWindow(Window window) : Window(std::move(window)) {}

    enum class Kind {
        /// A top-level window for `runModal`.
        Modal,
        /// A top-level window that floats above the main window. Showing it does not give it the keyboard.
        Floating,
        /// To be given to `setPage` or `MainFrame::dock`.
        Embedded,
    };
    /// The window starts hidden.
    static DialogWindow load(int dialogId, Kind kind);

    /// False for an id that the template lacks.
    Window item(int id) const;
    Button button(int id) const { return Button(item(id)); }
    SpinButton spin(int id) const { return SpinButton(item(id)); }
    ListBox list(int id) const { return ListBox(item(id)); }
    TextArea textArea(int id) const { return TextArea(item(id)); }

    /// Adds a button of exactly `size` with a built-in icon to a placeholder's grid; row 0 is the top.
    Button addIconButton(int placeholderId, int id, std::string_view icon, Size size, int row,
                         int column) const;
    /// Shows an embedded window as this one's contents, in place of the previous one.
    void setPage(const Window& page) const;
    /// Every key except those that move around the dialog arrives as `KeyDown`, and does nothing else.
    void captureKeys() const;
    /// Drops the first `most` of the mouse and key messages, commands and notifications that wait for the
    /// window or its controls, keys that would go there included.
    void dropWaitingInput(int most) const;

    /// Shows the window, blocks all others and dispatches messages until `dismiss`, whose result it returns.
    int runModal() const;
    /// Hides the window and ends its `runModal` once the current message is handled.
    void dismiss(int result) const;
};

}  // namespace kv
