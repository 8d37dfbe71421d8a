/*
 * Checks how a help text is split into the lines of a bubble, with a made-up character width in
 * place of a real font. Line length depends on the length of the text, within limits on width and
 * number of lines. The last test runs the real help texts of both languages against that line
 * limit.
 */
#include "ui/bubble_text.h"

#include <gmock/gmock.h>

#include "config/language.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

// The width function gets one whole character at a time, which may be several bytes long, as "ä"
// is in UTF-8. "W" is made so wide that it fills a line alone in the longer texts.
Lines wrap(std::string_view text) {
    return wrapBubbleText(text, [](std::string_view character) { return character == "W" ? 1000 : 10; });
}

TEST(BubbleText, BreaksAtLineFeedsBlanksAndHyphens) {
    // Up to 45 characters get lines of 15.
    const std::pair<const char*, Lines> cases[] = {
        {"", {}},
        {"Set default values.", {"Set default values."}},
        {"WWW\n\nWWW WWW", {"WWW", "WWW WWW"}},
        {"one two three four five six", {"one two three", "four five six"}},
        {"fifteen letters fit exactly", {"fifteen letters", "fit exactly"}},
        {"a black-and-white picture", {"a black-and-", "white picture"}},
        {"a pic|ture and some para|meters", {"a picture and", "some parameters"}},
        {"all the para|meters of it", {"all the para-", "meters of it"}},
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmno", "pqrstuvwxyz"}},
        {"äöüäöüäöüäöüäöüßßßßßß", {"äöüäöüäöüäöüäöü", "ßßßßßß"}},
        {"WWas too wide for any line", {"W", "W", "as too wide for", "any line"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(wrap(text), lines) << text;
}

TEST(BubbleText, WidensWithTheTextUpToTheLimitsOfTheBox) {
    EXPECT_EQ(wrap(std::string(45, 'x')).front().size(), 15);
    EXPECT_EQ(wrap(std::string(46, 'x')).front().size(), 20);
    EXPECT_EQ(wrap(std::string(300, 'x')).front().size(), 40);
    // The box ends at 20 lines of 79 characters, so 1580 of the 5000 are kept.
    EXPECT_EQ(wrap(std::string(5000, 'x')), Lines(20, std::string(79, 'x')));
}

TEST(BubbleText, CutsNoHelpTextShort) {
    for (const LanguageRow& row : languageTable()) {
        for (const char* text : {row.english, row.german}) {
            if (!text || !std::string_view(row.key).starts_with("HLP_")) continue;
            // A result of 20 lines could mean that the rest was dropped, so each text must stay
            // below that.
            EXPECT_LT(wrapBubbleText(text, [](std::string_view) { return 1; }).size(), 20) << row.key;
        }
    }
}

}  // namespace
}  // namespace kv
