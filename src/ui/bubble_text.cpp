/*
 * Wraps a help text line by line: countFitting finds what the width allows, lineLength moves the
 * break back to a better place, and lineText makes the string that shows. The steps count
 * characters, not bytes, and work on spans over one vector, which has to outlive them.
 */
#include "ui/bubble_text.h"

#include <algorithm>
#include <limits>
#include <span>

#include "config/text.h"

namespace kv {
namespace {

constexpr int kMostLines = 20;
constexpr int kMostColumns = 80;
constexpr int kLongestUnwrappedText = 20;
constexpr std::string_view kSoftHyphen = "|";

using Characters = std::span<const std::string>;

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        characters.push_back(cutText(text, 1));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

/// A box grows by a row and by five columns in turn, until it holds the text.
int columnsFor(int length) {
    int columns = 15;
    int rows = 2;
    // A text of 100 characters goes through 15 x 2, 20 x 3 and 25 x 4, and gets 25 columns.
    while (columns < kMostColumns && columns * rows < length) {
        if (columns * ++rows < length) columns += 5;
    }
    return columns;
}

/// How many characters fit into a line, up to a line feed.
std::size_t countFitting(Characters text, int limit, const CharacterWidth& widthOf) {
    int room = limit;
    int counted = 0;
    std::size_t taken = 0;
    for (; taken < text.size() && text[taken] != "\n"; ++taken) {
        // A soft hyphen takes no room as long as a '-' would still fit in its place, since the
        // line may end there.
        if (text[taken] == kSoftHyphen && room >= widthOf("-")) continue;
        room -= widthOf(text[taken]);
        if (room < 0 || ++counted == kMostColumns) break;
    }
    return taken;
}

/// How many characters a line uses up, with the blank or line feed that ends it; at least one.
std::size_t lineLength(Characters text, std::size_t fitting) {
    if (fitting == text.size()) return fitting;
    if (text[fitting] == "\n" || text[fitting] == " ") return fitting + 1;
    // If six characters of "help text" fit, the search goes back to the blank and the line uses up
    // five.
    for (std::size_t length = fitting; length > 0; --length) {
        const std::string& last = text[length - 1];
        if (last == " " || last == "-" || last == kSoftHyphen) return length;
    }
    // A character wider than the line is taken all the same, or the caller would not get past it.
    return std::max<std::size_t>(fitting, 1);
}

std::string lineText(Characters characters) {
    std::string line;
    for (const std::string& character : characters) {
        if (character != kSoftHyphen) line += character;
    }
    if (characters.back() == kSoftHyphen) line += '-';
    // For a line of blanks find_last_not_of gives npos, and npos + 1 is 0, so all is erased and
    // the caller drops the line.
    line.erase(line.find_last_not_of(" \n") + 1);
    return line;
}

}  // namespace

std::vector<std::string> wrapBubbleText(std::string_view text, const CharacterWidth& widthOf) {
    const std::vector<std::string> characters = splitCharacters(text);
    const int length = int(characters.size());
    const int limit =
        length <= kLongestUnwrappedText ? std::numeric_limits<int>::max() : columnsFor(length) * widthOf("x");

    std::vector<std::string> lines;
    Characters rest = characters;
    // An empty line that is dropped still uses up one of the 20 rounds. Text left after them is
    // cut off.
    for (int i = 0; i < kMostLines && !rest.empty(); ++i) {
        const std::size_t used = lineLength(rest, countFitting(rest, limit, widthOf));
        if (std::string line = lineText(rest.first(used)); !line.empty()) lines.push_back(std::move(line));
        rest = rest.subspan(used);
    }
    return lines;
}

}  // namespace kv
