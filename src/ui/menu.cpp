/*
 * Turns a flat table of rows into a frame's menus, and keeps their texts, shortcuts and enabling
 * up to date. Nesting is found by searching the rows for parent ids, so there is no tree to
 * maintain. A `Menu` holds no frame: each method that changes one is given it, and one menu can
 * serve many frames.
 */
#include "ui/menu.h"

#include "config/language.h"
#include "ui/debug_panel.h"

namespace kv {
namespace {

// A picture with nothing to undo fails `kGray | kNeedsUndo` even if it is gray: the kind bit
// matches, but the undo need does not. Conditions that name needs but no kind are never met.
bool isMet(std::uint32_t conditions, const MenuContext& context) {
    if (conditions == kAlways) return true;
    const auto has = [&](Condition need, bool met) { return (conditions & need) == 0 || met; };
    return (conditions & 1U << int(context.kind)) != 0 && has(kNeedsLasso, context.hasLasso) &&
           has(kNeedsUndo, context.canUndo) && has(kNeedsRedo, context.canRedo);
}

}  // namespace

// `shortcuts` is declared before `shortcutKey_`, so it is initialised first and reads the
// parameter before the move empties it. Keep that order of the members.
Menu::Menu(std::vector<MenuItem> items, std::string shortcutKey, std::string_view defaultShortcuts,
           const Menu* other)
    : shortcuts(AccelTable::parse(std::string(config().getStringDefault(shortcutKey, defaultShortcuts)),
                                  other ? other->shortcuts : AccelTable())),
      items_(std::move(items)),
      shortcutKey_(std::move(shortcutKey)) {
    for (const MenuItem& item : items_) {
        // Separators get an empty entry too, because `helpKey` uses an item's index in `items_`
        // for this list.
        helpKeys_.push_back(item.helpKey ? item.helpKey : item.key ? std::string("HLP_") + item.key : "");
    }
}

Menu::~Menu() {
    config().setString(shortcutKey_, shortcuts.toText());
}

void Menu::build(const Frame& frame) const {
    for (const MenuItem& item : items_) {
        if (!item.key) {
            frame.addMenuSeparator(item.parentId);
        } else if (isSubmenu(item.id)) {
            frame.addSubmenu(item.parentId, item.id);
        } else {
            frame.addMenuItem(item.parentId, item.id);
        }
    }
    updateTexts(frame);
}

void Menu::updateTexts(const Frame& frame) const {
    frame.setShortcuts(shortcuts.entries());
    for (const MenuItem& item : items_) showText(frame, item.id);
}

void Menu::setItemText(const Frame& frame, int id, std::string text) {
    // The text is kept, so that a later `updateTexts` writes it again instead of looking up the
    // row's key.
    unmanagedTexts_[id] = std::move(text);
    showText(frame, id);
}

// The tab sets the shortcut apart from the text. A submenu shows none, even if the table has one
// for its id.
void Menu::showText(const Frame& frame, int id) const {
    const std::optional<Shortcut> shortcut = shortcuts.findCommand(id);
    frame.setMenuText(
        id, itemText(id).value_or("") + (shortcut && !isSubmenu(id) ? '\t' + accelText(*shortcut) : ""));
}

void Menu::enableMenu(const Frame& frame, const MenuContext& context) const {
    DebugPanel::log(2, "Menu::enableMenu");
    for (const MenuItem& item : items_) {
        // Unmanaged items are passed over, so the state that their owner gave them survives.
        if ((item.conditions & kUnmanaged) == 0)
            frame.setMenuEnabled(item.id, isMet(item.conditions, context));
    }
}

bool Menu::isEnabled(int id, const MenuContext& context) const {
    const MenuItem* item = find(id);
    return !item || isMet(item->conditions, context);
}

std::optional<std::string> Menu::itemText(int id) const {
    if (const auto text = unmanagedTexts_.find(id); text != unmanagedTexts_.end()) return text->second;
    const MenuItem* item = find(id);
    return item ? std::optional<std::string>(textOf(item->key)) : std::nullopt;
}

std::string_view Menu::helpKey(int id) const {
    const MenuItem* item = find(id);
    if (!item) return {};
    return helpKeys_[item - items_.data()];
}

// From the menu bar the ids of its entries come back as they are. Below that, a submenu's id is
// replaced by its commands: a menu with command 5 and submenu 6, which holds 7 and 8, gives 5, 7,
// 8.
std::vector<int> Menu::listItems(int parentId) const {
    std::vector<int> ids;
    for (const MenuItem& item : items_) {
        if (item.parentId != parentId || !item.key) continue;
        const bool descend = parentId != Frame::kMenuBar && isSubmenu(item.id);
        for (const int id : descend ? listItems(item.id) : std::vector{item.id}) ids.push_back(id);
    }
    return ids;
}

// A separator counts as not found. The result points into `items_`, which `helpKey` needs to work
// out the index.
const MenuItem* Menu::find(int id) const {
    const auto item = std::ranges::find(items_, id, &MenuItem::id);
    return item != items_.end() && item->key ? &*item : nullptr;
}

bool Menu::isSubmenu(int id) const {
    return std::ranges::find(items_, id, &MenuItem::parentId) != items_.end();
}

}  // namespace kv
