/*
 * Gives dialogs and panels their shared behaviour: window, texts, bubble help, focus and closing.
 * `loadWindow` creates the window and routes its messages to `dispatch`, which does the common
 * work and calls the `wm...` methods that derived classes override. Their result says whether the
 * focus may go back, which also needs `kGiveFocusBack`. Each object is listed in `ui().dialogs`
 * for its whole life, with or without a window.
 */
#include "ui/dialog.h"

#include "config/language.h"
#include "ui/bubble_help.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

// `onTimer` takes these ids for itself, so a derived class must use others to get its timers in
// `wmTimer`.
enum TimerId { kReturnFocusTimer = 4, kRaiseTimer = 9, kEscTimer = 10 };
constexpr int kReturnFocusDelay = 80;
constexpr int kRaiseDelay = 10;
constexpr int kEscDelay = 100;
/// Esc drops at most so many of the keys and clicks that wait behind it.
constexpr int kEscDroppedInput = 100;

constexpr int kSpinSlack = 100;

}  // namespace

Dialog::Dialog(ControlTable controlTable) : controlTable_(controlTable) {
    ui().dialogs.append(this);
}

Dialog::~Dialog() {
    // The window's handler captures `this`, so the window must go before the object does.
    window_.destroy();
    ui().dialogs.removeValue(this);
}

void Dialog::loadWindow(DialogWindow::Kind kind, int behaviour) {
    // Stored before the handler is set, as `dispatch` reads it.
    behaviour_ = behaviour;
    window_ = DialogWindow::load(getDialogId(), kind);
    window_.setHandler([this](const Message& message) { dispatch(message); });
    setPanelFont();
    setTexts();
}

void Dialog::destroyWindow() {
    window_.destroy();
    // The ranges belong to the controls just destroyed; a reloaded window needs `initSpinButton`
    // again.
    spinRanges_.clear();
}

void Dialog::dismiss(bool accepted) const {
    BubbleHelp::hide();
    window_.dismiss(accepted ? 1 : 0);
}

Window Dialog::windowWithId(int id) const {
    // Lets a control table name the dialog's own id to give the window itself a text or help.
    return id == getDialogId() ? Window(window_) : window_.item(id);
}

void Dialog::setTexts() const {
    for (const auto& [id, key] : controlTable_) {
        const char* text = settings().languageTexts.getString(key);
        // A key without a text leaves what the template says.
        if (text) windowWithId(id).setText(text);
    }
}

void Dialog::setPanelFont() const {
    window_.setFont(panelFont());
}

void Dialog::registerBubbleHelp() const {
    for (const auto& [id, key] : controlTable_)
        BubbleHelp::registerWin(windowWithId(id), std::string("HLP_") + key);
}

void Dialog::unregisterBubbleHelp() const {
    for (const ControlKeyEntry& entry : controlTable_) BubbleHelp::unRegisterWin(windowWithId(entry.id));
}

void Dialog::dispatch(const Message& message) {
    match(
        message,
        [&](const Command& command) {
            if (wmCommand(command.id) && (behaviour_ & kGiveFocusBack)) ui().returnFocus();
        },
        [&](const ControlEvent& event) { onControl(event); }, [&](const KeyDown& press) { onKey(press); },
        [&](const Timer& timer) { onTimer(timer.id); },
        [&](const Activated&) { ui().modalDialog.startTimerOnce(kRaiseTimer, kRaiseDelay); },
        [&](const Moved&) { wmMove(); }, [&](const Close&) { wmClose(); },
        [&](const ProgramEnded& end) { wmAppTerminateNotify(end); });
}

void Dialog::onControl(const ControlEvent& event) {
    // Called for its effect: it writes the limited value back before `wmControl` looks at it.
    if (event.what == Notification::SpinEnded) getSpinValue(event.id);
    if (wmControl(event) && (behaviour_ & kGiveFocusBack))
        window_.startTimerOnce(kReturnFocusTimer, kReturnFocusDelay);
}

void Dialog::onKey(const KeyDown& press) {
    if (press.key == VirtualKey::Esc && settings().closePanelByEsc && (behaviour_ & kCloseByEsc)) {
        // Drops the waiting input first, then closes after a short delay. Esc goes to `wmChar`
        // like other keys if the setting or the dialog rules this out.
        window_.dropWaitingInput(kEscDroppedInput);
        window_.startTimerOnce(kEscTimer, kEscDelay);
    } else {
        wmChar(press);
    }
}

void Dialog::onTimer(int id) {
    switch (id) {
        case kReturnFocusTimer: return ui().returnFocus();
        // `dispatch` starts this timer on the modal dialog whenever a dialog is activated, so the
        // window raised is the one that received the timer.
        case kRaiseTimer: return window_.raise();
        case kEscTimer: return close();
        default: return wmTimer(id);
    }
}

bool Dialog::wmCommand(int) {
    return false;
}

bool Dialog::wmControl(const ControlEvent&) {
    return false;
}

void Dialog::wmChar(const KeyDown&) {}
void Dialog::wmTimer(int) {}
void Dialog::wmMove() {}
void Dialog::wmAppTerminateNotify(const ProgramEnded&) {}

void Dialog::wmClose() {
    dismiss(false);
}

void Dialog::close() {
    // Posted rather than called, so the handler that asks for it can finish before `wmClose` runs.
    window_.post(Close{});
}

void Dialog::initSpinButton(int id, Range range, int value) {
    spinRanges_[id] = range;
    // The button itself accepts 100 more on either side, and `getSpinValue` does the limiting. For
    // 1 to 5 it runs from -99 to 105, and a 7 is read as 5.
    window_.spin(id).setRange(range.low - kSpinSlack, range.high + kSpinSlack);
    setSpinValue(id, value);
}

int Dialog::getSpinValue(int id) const {
    const SpinButton spin = window_.spin(id);
    const auto range = spinRanges_.find(id);
    const int value = range == spinRanges_.end() ? spin.value() : range->second.clamp(spin.value());
    // Writing back during typing would spoil unfinished numbers: in a range of 10 to 99, the 4 of
    // 45 would turn into 10. The caller gets the limited value either way.
    if (!spin.isBeingTyped()) spin.setValue(value);
    return value;
}

void Dialog::setItemTextByKey(int id, std::string_view key) const {
    setItemText(id, textOf(key));
}

void Dialog::enableItems(std::initializer_list<int> ids, bool enabled) const {
    for (const int id : ids) window_.item(id).setEnabled(enabled);
}

OtherDialogsDisabled::OtherDialogsDisabled(const Window& spared) {
    // With a modal dialog open, nothing is disabled here, so the destructor has nothing to enable.
    if (ui().modalDialog) return;
    for (const Dialog* dialog : ui().dialogs.reversed()) {
        // Dialogs that are already disabled are left out, or the destructor would enable what
        // someone else had disabled.
        if (dialog->window() == spared || !dialog->window().isEnabled()) continue;
        dialog->window().setEnabled(false);
        disabled_.push_back(dialog->window());
    }
}

OtherDialogsDisabled::~OtherDialogsDisabled() {
    for (const Window& window : disabled_) window.setEnabled(true);
}

}  // namespace kv
