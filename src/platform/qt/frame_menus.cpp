/*
 * Builds a frame's menus from Qt actions and posts what the user does in them to the frame's
 * window as messages. FrameMenus::add stores each item but a separator under its id, and the Frame
 * setters find it there to change its text, state or tick. The bar must be attached first, and a
 * submenu added before its own items. Shortcuts sit in a separate list and meet the actions only
 * in commandFor.
 */
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <cctype>

#include "platform/qt/convert.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"

namespace kv::qt {
namespace {

/// Also reports the pointer over a separator or a disabled item, which Qt passes over.
class PopupMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QMenu::mouseMoveEvent(event);
        QAction* item = actionAt(event->position().toPoint());
        // Emits the signal that add() turns into MenuSelect.
        if (item && (item->isSeparator() || !item->isEnabled())) item->hover();
    }
};

}  // namespace

void FrameMenus::attachMenuBar(QWidget* frame, QMenuBar* bar) {
    frame_ = frame;
    bar_ = bar;
    bar->setNativeMenuBar(false);
}

void FrameMenus::add(int parentId, int id, bool submenu) {
    QWidget* parent = parentId == Frame::kMenuBar ? static_cast<QWidget*>(bar_) : action(parentId)->menu();
    QMenu* menu = submenu ? new PopupMenu(parent) : nullptr;
    // A submenu is stored as its menu's own action, so the setters work on it as on a plain item.
    QAction* item = menu ? menu->menuAction() : new QAction(parent);
    parent->addAction(item);
    QObject::connect(item, &QAction::hovered, frame_, [this, parent, id] {
        // Titles on the bar post nothing.
        if (parent != bar_ && parent->isVisible())
            windowOf(frame_).post(MenuSelect{id, fromScreen(parent->geometry())});
    });
    // The hover connection above is already made, so a separator still posts MenuSelect, with id
    // 0.
    if (id == 0) return item->setSeparator(true);

    actions_[id] = item;
    if (menu) {
        QObject::connect(menu, &QMenu::aboutToHide, frame_, [this, parent] {
            // Closing a nested submenu posts nothing, as its parent menu may still be open.
            if (parent == bar_) windowOf(frame_).post(MenuEnd{});
        });
    } else {
        QObject::connect(item, &QAction::triggered, frame_, [this, item, id](bool checked) {
            // Qt has already flipped a checkable item: a ticked one arrives with `checked` false
            // and is ticked again here.
            item->setChecked(!checked);  // the tick is the editor's to set
            windowOf(frame_).post(Command{id});
        });
    }
}

QAction* FrameMenus::action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

std::optional<int> FrameMenus::commandFor(const Shortcut& pressed) const {
    const auto found =
        std::ranges::find_if(shortcuts, [&](const Shortcut& each) { return each.hasSameKeys(pressed); });
    if (found == shortcuts.end()) return std::nullopt;
    const QAction* item = action(found->command);
    // A command without a menu item counts as enabled. Only the first shortcut with these keys is
    // considered, even if its item is disabled.
    return !item || item->isEnabled() ? std::optional<int>(found->command) : std::nullopt;
}

}  // namespace kv::qt

namespace kv {
namespace {

qt::FrameMenus* menusOf(const Frame& frame) {
    return qt::widgetOf<qt::FrameMenus>(frame);
}

QAction* actionOf(const Frame& frame, int id) {
    return frame ? menusOf(frame)->action(id) : nullptr;
}

}  // namespace

Shortcut Shortcut::of(const KeyDown& press) {
    Shortcut shortcut;
    shortcut.flags =
        (press.keys.shift ? kShift : 0) | (press.keys.ctrl ? kControl : 0) | (press.keys.alt ? kAlt : 0);
    if (press.character != 0) {
        shortcut.flags |= kChar;
        // Without Shift, Caps Lock makes no difference: Ctrl with 'A' gives kControl | kChar and
        // 'a'.
        shortcut.key = press.keys.shift ? press.character : std::tolower(press.character);
    } else if (press.key != VirtualKey::None) {
        shortcut.flags |= kVirtualKey;
        shortcut.key = std::uint16_t(press.key);
    }
    return shortcut;
}

void Frame::addSubmenu(int parentId, int id) const {
    if (*this) menusOf(*this)->add(parentId, id, true);
}

void Frame::addMenuItem(int parentId, int id) const {
    if (*this) menusOf(*this)->add(parentId, id, false);
}

void Frame::addMenuSeparator(int parentId) const {
    if (*this) menusOf(*this)->add(parentId, 0, false);
}

void Frame::setMenuText(int id, std::string_view text) const {
    if (QAction* item = actionOf(*this, id)) item->setText(qt::withMnemonic(text));
}

void Frame::setMenuEnabled(int id, bool enabled) const {
    if (QAction* item = actionOf(*this, id)) item->setEnabled(enabled);
}

void Frame::setMenuChecked(int id, bool checked) const {
    if (QAction* item = actionOf(*this, id)) {
        // An item becomes checkable at its first call, even one that clears the tick.
        item->setCheckable(true);
        item->setChecked(checked);
    }
}

void Frame::setShortcuts(std::vector<Shortcut> shortcuts) const {
    if (*this) menusOf(*this)->shortcuts = std::move(shortcuts);
}

}  // namespace kv
