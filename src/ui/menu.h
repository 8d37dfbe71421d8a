#pragma once

#include <map>

#include "picture/bitmap.h"
#include "ui/accel_table.h"

namespace kv {

/// When a menu item is enabled: for one of the named kinds of picture, and only if all further needs are met.
enum Condition : std::uint32_t {
    kAlways = 0,
    kBlackWhite = 1U << int(PicKind::BlackWhite),
    kGray = 1U << int(PicKind::Gray8),
    kColor8 = 1U << int(PicKind::Color8),
    kColor24 = 1U << int(PicKind::Color24),
    kNeedsRedo = 1U << 28,
    kNeedsUndo = 1U << 29,
    kNeedsLasso = 1U << 30,
    /// The item's text and enabling are set by its owner.
    kUnmanaged = 1U << 31,
};

/// One row of a menu's table. Rows name their parent, which comes before them; a parent is a submenu.
struct MenuItem {
    int parentId = 0;
    int id = 0;
    /// Null for a separator.
    const char* key = nullptr;
    std::uint32_t conditions = kAlways;
    /// Where it is not "HLP_" + key.
    const char* helpKey = nullptr;
};

/// What the enabling needs to know of a picture window; as it stands, that there is none.
struct MenuContext {
    PicKind kind = PicKind::None;
    bool hasLasso = false;
    bool canUndo = false;
    bool canRedo = false;
};

/// The menus and shortcuts of one kind of frame: the main window's, or that of all picture windows.
class Menu {
public:
    /// Loads the shortcuts from the configuration. A combination that `other` has stays with that menu.
    Menu(std::vector<MenuItem> items, std::string shortcutKey, std::string_view defaultShortcuts,
         const Menu* other);
    /// Stores the shortcuts.
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    /// Fills a frame's empty menu bar.
    void build(const Frame& frame) const;
    /// Installs the shortcuts, and writes every text with its shortcut behind it.
    void updateTexts(const Frame& frame) const;
    /// Gives an unmanaged item its text, which is no language key.
    void setItemText(const Frame& frame, int id, std::string text);
    void enableMenu(const Frame& frame, const MenuContext& context) const;
    /// Also true for a command that has no item.
    bool isEnabled(int id, const MenuContext& context) const;

    /// In the chosen language, with its mnemonic mark. Nothing when the menu has no such item.
    std::optional<std::string> itemText(int id) const;
    /// The language key of an item's help; empty when there is no such item. It is asked for while the
    /// pointer moves over the menu, so it is made once, with the menu.
    std::string_view helpKey(int id) const;
    /// The ids in the menu bar; or those of all commands below one of them, at any depth.
    std::vector<int> listItems(int parentId = Frame::kMenuBar) const;

    AccelTable shortcuts;

private:
    const MenuItem* find(int id) const;
    bool isSubmenu(int id) const;
    void showText(const Frame& frame, int id) const;

    std::vector<MenuItem> items_;
    /// One for each item, in the same order.
    std::vector<std::string> helpKeys_;
    std::map<int, std::string> unmanagedTexts_;
    std::string shortcutKey_;
};

}  // namespace kv
