#include "ui/dialogs/acc_dialog.h"

#include <cctype>

#include "config/language.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

enum Control {
    kDialog = 5050,
    kMenus = 5051,
    kMainWindow = 5052,
    kShortcutsLabel = 5053,
    kPictureWindow = 5054,
    kOk = 5055,
    kAssign = 5056,
    kCancel = 5057,
    kDelete = 5058,
    kCommands = 5061,
    kReset = 5062,
    kTypedLabel = 5063,
    kShortcuts = 5064,
    kTyped = 5065,
    kOwnerLabel = 5066,
    kOwner = 5067,
    kEscCloses = 5068,
};

constexpr ControlKeyEntry kControls[] = {
    {kDialog, "ACC_DIALOG"},
    {kAssign, "ACC_ADD"},
    {kDelete, "ACC_DEL"},
    {kReset, "ACC_UNDO"},
    {kMainWindow, "ACC_RADIO_MAINMENU"},
    {kPictureWindow, "ACC_RADIO_PICMENU"},
    {kTypedLabel, "ACC_TXT_NEU"},
    {kShortcutsLabel, "ACC_TXT_CODE"},
    {kOwnerLabel, "ACC_TXT_ALT"},
    {kOk, "ACC_OK"},
    {kCancel, "ACC_CANCEL"},
    {kMenus, "ACC_MAINMENULIST"},
    {kCommands, "ACC_SUBMENULIST"},
    {kTyped, "ACC_NEWCODE"},
    {kOwner, "ACC_OLDCODE"},
    {kShortcuts, "ACC_SHORTCUTLIST"},
    {kEscCloses, "ACC_CLOSEBYESC"},
};

constexpr const char* kUseMainMenuKey = "AccDialog_useMainMenu";

/// Modifiers without a key show for this long.
constexpr int kClearTimer = 1;
constexpr int kClearDelay = 500;

bool canBeBound(const KeyDown& press) {
    return std::isalnum(press.character) != 0 || press.key == VirtualKey::Delete ||
           (press.key >= VirtualKey::F1 && press.key <= VirtualKey::F12);
}

/// What the selected line of a list stands for.
template <typename Value>
std::optional<Value> selectedOf(const ListBox& list, const std::vector<Value>& values) {
    const int line = list.selection();
    return line < 0 ? std::nullopt : std::optional(values[line]);
}

}  // namespace

AccDialog::AccDialog() : ModalDialog(kControls), useMainMenu_(config().getInt(kUseMainMenuKey, 1) != 0) {}

AccDialog::~AccDialog() {
    config().setInt(kUseMainMenuKey, useMainMenu_);
}

void AccDialog::initDialog() {
    window().captureKeys();
    window().list(kShortcuts).takeEnterKey();
    captured_.reset();
    useMainMenu_ = true;
    checkRadioButton(kMainWindow);
    copyTables();
    fillMenus();
}

bool AccDialog::wmCommand(int id) {
    switch (id) {
        case kOk:
            storeTables();
            dismiss(true);
            break;
        case kCancel: dismiss(false); break;
        case kAssign: assign(); break;
        case kDelete: removeSelected(); break;
        case kReset:
            copyTables();
            fillShortcuts();
            break;
        default: break;
    }
    return false;
}

bool AccDialog::wmControl(const ControlEvent& event) {
    if (event.id == kMainWindow || event.id == kPictureWindow) {
        useMainMenu_ = event.id == kMainWindow;
        fillMenus();
    } else if (event.id == kMenus && event.what == Notification::Selected) {
        fillCommands();
    } else if (event.id == kCommands && event.what == Notification::Selected) {
        fillShortcuts();
    } else if (event.id == kShortcuts && event.what == Notification::Entered) {
        putSelectedFirst();
    }
    return false;
}

void AccDialog::wmChar(const KeyDown& press) {
    if (canBeBound(press)) {
        captured_ = Shortcut::of(press);
        // Not already for a modifier, which may be the start of Shift+Tab.
        window().item(kTyped).setFocus();
    } else {
        captured_.reset();
        window().startTimerOnce(kClearTimer, kClearDelay);
    }
    setItemText(kTyped, accelText(captured_.value_or(Shortcut::of({.keys = press.keys}))));
    showOwner();
}

void AccDialog::wmTimer(int) {
    if (!captured_) setItemText(kTyped, "");
}

void AccDialog::copyTables() {
    frameCopy_ = ui().frameMenu->shortcuts;
    pictureCopy_ = ui().pictureMenu->shortcuts;
    setCheckBox(kEscCloses, settings().closePanelByEsc);
}

void AccDialog::storeTables() {
    ui().frameMenu->shortcuts = frameCopy_;
    ui().pictureMenu->shortcuts = pictureCopy_;
    // A stored value other than 1 stays as it was unless the box was changed.
    if (getCheckBox(kEscCloses) != (settings().closePanelByEsc != 0))
        settings().closePanelByEsc = getCheckBox(kEscCloses);
    ui().shortcutsChanged();
}

void AccDialog::assign() {
    const std::optional<int> command = selectedOf(window().list(kCommands), subItems_);
    if (!command || !captured_) return;
    captured_->command = std::uint16_t(*command);
    bind(*captured_);
}

void AccDialog::removeSelected() {
    if (const auto shortcut = selectedOf(window().list(kShortcuts), shortcuts_)) {
        currentTable().removeKeys(*shortcut);
        fillShortcuts();
    }
}

void AccDialog::putSelectedFirst() {
    if (const auto shortcut = selectedOf(window().list(kShortcuts), shortcuts_)) bind(*shortcut);
}

void AccDialog::bind(const Shortcut& shortcut) {
    frameCopy_.removeKeys(shortcut);
    pictureCopy_.removeKeys(shortcut);
    currentTable().setCommandKey(shortcut);
    fillShortcuts();
}

void AccDialog::fillMenus() {
    topItems_ = currentMenu().listItems();
    showItems(kMenus, topItems_);
    fillCommands();
}

void AccDialog::fillCommands() {
    subItems_ =
        currentMenu().listItems(selectedOf(window().list(kMenus), topItems_).value_or(topItems_.back()));
    showItems(kCommands, subItems_);
    fillShortcuts();
}

void AccDialog::fillShortcuts() {
    const int command = selectedOf(window().list(kCommands), subItems_).value_or(subItems_.back());
    shortcuts_.clear();
    std::vector<std::string> lines;
    for (const Shortcut& entry : currentTable().entries()) {
        if (entry.command != command) continue;
        shortcuts_.push_back(entry);
        lines.push_back(accelText(entry));
    }
    showLines(kShortcuts, lines);
    showOwner();
}

void AccDialog::showOwner() const {
    std::optional<Shortcut> owner = captured_ ? frameCopy_.findKeys(*captured_) : std::nullopt;
    if (captured_ && !owner) owner = pictureCopy_.findKeys(*captured_);
    if (!owner) return setItemText(kOwner, "");
    const std::string inPictureMenu = ui().pictureMenu->itemText(owner->command).value_or("");
    setItemText(kOwner, withoutMnemonic(ui().frameMenu->itemText(owner->command).value_or(inPictureMenu)));
}

void AccDialog::showLines(int listId, const std::vector<std::string>& lines) const {
    const ListBox list = window().list(listId);
    list.setItems(lines);
    list.select(0);
}

void AccDialog::showItems(int listId, const std::vector<int>& ids) const {
    std::vector<std::string> lines;
    lines.reserve(ids.size());
    for (const int id : ids) lines.push_back(withoutMnemonic(currentMenu().itemText(id).value_or("")));
    showLines(listId, lines);
}

const Menu& AccDialog::currentMenu() const {
    return useMainMenu_ ? *ui().frameMenu : *ui().pictureMenu;
}

}  // namespace kv
