#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/frames.h"

namespace kv {

/// The keyboard shortcuts of one kind of window. A command's first entry is the one its menu item shows.
class AccelTable {
public:
    /// Reads the stored form. A text with fewer entries than it announces gives an empty table. Incomplete
    /// entries are dropped, and so are combinations that the other table has or an earlier entry of the text,
    /// even one that is dropped itself.
    static AccelTable parse(const std::string& text, const AccelTable& other);
    std::string toText() const;

    const std::vector<Shortcut>& entries() const { return entries_; }
    /// The first entry of a command.
    std::optional<Shortcut> findCommand(int command) const;
    /// The entry with the same key combination, whatever its command.
    std::optional<Shortcut> findKeys(const Shortcut& keys) const;

    /// The new entry goes in front of its command's older ones.
    void setCommandKey(const Shortcut& shortcut);
    /// Removes the combination, whatever command it is bound to.
    void removeKeys(const Shortcut& keys);

private:
    std::vector<Shortcut> entries_;
    unsigned codePage_ = 0;
};

/// A key combination as the user reads it, such as "Ctrl+Shift+S"; only the modifiers when the key has no
/// name.
std::string accelText(const Shortcut& shortcut);

}  // namespace kv
