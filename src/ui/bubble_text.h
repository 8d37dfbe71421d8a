#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// The width in pixels of one UTF-8 character.
using CharacterWidth = std::function<int(std::string_view)>;

/// Breaks a help text into at most 20 lines, none of them empty; the longer the text, the wider the lines. A
/// line feed ends a line. A '|' is a soft hyphen: it shows only at the end of a line, as '-'.
std::vector<std::string> wrapBubbleText(std::string_view text, const CharacterWidth& widthOf);

}  // namespace kv
