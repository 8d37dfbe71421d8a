#pragma once

#include "ui/menu.h"
#include "ui/modal_dialog.h"

namespace kv {

/// Binds key combinations to the commands of both menus. It edits copies of their tables; OK installs them.
class AccDialog : public ModalDialog {
public:
    AccDialog();
    ~AccDialog() override;

    void show() { run(); }

private:
    void initDialog() override;
    bool wmCommand(int id) override;
    bool wmControl(const ControlEvent& event) override;
    void wmChar(const KeyDown& press) override;
    void wmTimer(int id) override;

    void copyTables();
    void storeTables();
    void assign();
    void removeSelected();
    void putSelectedFirst();
    /// Takes the combination from whatever command has it, in either table.
    void bind(const Shortcut& shortcut);

    // Each list is followed by those that depend on it.
    void fillMenus();
    void fillCommands();
    void fillShortcuts();
    void showOwner() const;
    void showLines(int listId, const std::vector<std::string>& lines) const;
    void showItems(int listId, const std::vector<int>& ids) const;

    const Menu& currentMenu() const;
    AccelTable& currentTable() { return useMainMenu_ ? frameCopy_ : pictureCopy_; }

    bool useMainMenu_;
    AccelTable frameCopy_;
    AccelTable pictureCopy_;
    // What the lines of the three lists stand for.
    std::vector<int> topItems_;
    std::vector<int> subItems_;
    std::vector<Shortcut> shortcuts_;
    /// The typed combination, once it has a key.
    std::optional<Shortcut> captured_;
};

}  // namespace kv
