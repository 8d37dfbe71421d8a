#pragma once

#include <string>
#include <string_view>

namespace kv {

/// Formats by the printf rules.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// The first `characters` characters of a UTF-8 text; no character is split.
std::string cutText(std::string_view text, std::size_t characters);

/// A tilde marks the mnemonic of a menu item or control, and two stand for one plain tilde.
std::string withoutMnemonic(std::string_view text);
/// Makes an outside text, such as a file name, show as it is in a menu item or control.
std::string escapeMnemonic(std::string_view text);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kv
