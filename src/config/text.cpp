/*
 * Helpers for formatting, cutting and comparing texts, and for the tilde that marks a mnemonic.
 */
#include "config/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace kv {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    // A formatting error gives a negative length and so an empty text.
    std::string text(std::max(length, 0), '\0');
    // The first pass used up the argument list, so it is started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string cutText(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        // UTF-8 continuation bytes have the form 10xxxxxx and do not count.
        const bool startsCharacter = (text[end] & 0xC0) != 0x80;
        if (startsCharacter && characters-- == 0) break;
    }
    return std::string(text.substr(0, end));
}

std::string withoutMnemonic(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after a tilde is kept unseen, so "~~" leaves one tilde.
        if (text[i] == '~' && ++i == text.size()) break;
        plain += text[i];
    }
    return plain;
}

std::string escapeMnemonic(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped.append(c == '~' ? 2 : 1, c);
    return escaped;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Only ASCII letters are folded.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace kv
