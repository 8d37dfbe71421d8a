/*
 * Pins down how Dictionary turns stored text into numbers, colours and screen rectangles, and how
 * it writes its entries to a file and reads them back. Values are put in as plain text with
 * setString() and fetched through the typed getters, which take the longest usable start of the
 * text or give the fallback. The file tests go through save() or build the bytes by hand from
 * kHeader, which stays readable, and scrambled() entries.
 */
#include "config/dictionary.h"

#include <climits>
#include <random>

#include <gtest/gtest.h>

#include "support/allocations.h"
#include "support/bitmaps.h"
#include "support/scratch_directory.h"

namespace kv {
namespace {

const std::string kHeader =
    "!!ACHTUNG!! Diese Datei darf NICHT veraendert werden !!ACHTUNG!!\n!!CAUTION!! Do NOT change this file "
    "!!CAUTION!!\n";

// Flips the top bit of each byte, as the file does with everything after the header. Doing it
// twice gives the text back, so it serves for both directions.
std::string scrambled(std::string text) {
    for (char& c : text) c = char(c ^ 0x80);
    return text;
}

TEST(Dictionary, TypedValuesFallBackOrAreLimited) {
    Dictionary values;
    values.setString("word", "abc");
    values.setString("number", " -12 pixels");
    values.setString("color", "300 -4 128");
    EXPECT_EQ(values.getInt("word", 5), 5);
    EXPECT_EQ(values.getInt("number", 5), -12);
    // Keys are case-sensitive, so "Number" is absent and gives the fallback.
    EXPECT_EQ(values.getInt("Number", 5), 5);
    EXPECT_EQ(values.getColor("color", kWhite), Color::rgb(255, 0, 128));
    // One number is not enough for a colour: the whole fallback is returned, not a mix of -12 and
    // the fallback's other parts.
    EXPECT_EQ(values.getColor("number", kWhite), kWhite);
}

TEST(Dictionary, AnIntegerIsTheNumberAtTheStartOfTheText) {
    // Differs from each number expected of a readable text, so a result of 99 shows that nothing
    // was written.
    constexpr int kUntouched = 99;
    const std::pair<const char*, int> cases[] = {
        {"7", 7},
        {" -12 pixels", -12},
        {"+5", 5},
        {"12abc", 12},
        {"abc", kUntouched},
        {"", kUntouched},
        {"-", kUntouched},
        {"- 3", kUntouched},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, expected] : cases) {
        Dictionary values;
        values.setString("key", text);
        int number = kUntouched;
        // The result tells whether the key exists, not whether its text holds a number: "abc"
        // gives true and leaves number as it was. An absent key, checked after the loop, gives
        // false.
        EXPECT_TRUE(values.queryInt("key", number)) << text;
        EXPECT_EQ(number, expected) << text;
        EXPECT_EQ(values.getInt("key", kUntouched), expected) << text;
    }
    int number = kUntouched;
    EXPECT_FALSE(Dictionary().queryInt("key", number));
    EXPECT_EQ(number, kUntouched);
}

TEST(Dictionary, AColorIsThreeNumbersAtTheStartOfTheText) {
    constexpr Color kFallback = Color::rgb(1, 2, 3);
    // Each part is limited to 0 to 255 by itself, so "300 -4 128" becomes 255, 0, 128. A sign is
    // enough to begin the next number, as in "+10-20+30", but a comma is not skipped. If fewer
    // than three numbers can be read, the whole fallback counts.
    const std::pair<const char*, Color> cases[] = {
        {"300 -4 128", Color::rgb(255, 0, 128)},
        {" \t10\n20  30 and more", Color::rgb(10, 20, 30)},
        {"+10-20+30", Color::rgb(10, 0, 30)},
        {"10 20 30 40", Color::rgb(10, 20, 30)},
        {"10 20 30abc", Color::rgb(10, 20, 30)},
        {"99999999999 0 -99999999999", Color::rgb(255, 0, 0)},
        {"10 20", kFallback},
        {"10,20,30", kFallback},
        {"10 20 x30", kFallback},
        {"0x10 20 30", kFallback},
        {"", kFallback},
    };
    for (const auto& [text, expected] : cases) {
        Dictionary values;
        values.setString("color", text);
        EXPECT_EQ(values.getColor("color", kFallback), expected) << text;
    }
    EXPECT_EQ(Dictionary().getColor("color", kFallback), kFallback);
}

TEST(Dictionary, LooksUpEveryKindOfValueWithoutAllocating) {
    // Each longer than a string holds without a block of its own.
    const std::string number = "CONFIG_A_NUMBER_UNDER_A_LONG_KEY";
    const std::string color = "CONFIG_A_COLOUR_UNDER_A_LONG_KEY";
    const std::string place = "CONFIG_A_WINDOW_PLACE_UNDER_A_LONG_KEY";
    const std::string text = "CONFIG_A_TEXT_UNDER_A_LONG_KEY";
    Dictionary values;
    values.setString(number, " -12 pixels and then a long tail of words");
    values.setString(color, "300 -4 128 and then a long tail of words");
    values.setString(place, "0.9 0.9 0.5 0.5 and then a long tail of words");
    values.setString(text, "a text long enough to need a block of its own");

    bool present = false;
    int queried = 0;
    int got = 0;
    Color colorGot;
    std::optional<Rect> placeGot;
    const char* textGot = nullptr;
    std::string_view textOrFallback;
    // The results go into variables declared beforehand and are checked only after the measuring,
    // so that nothing but the lookup itself runs inside the counted calls.
    EXPECT_EQ(test::allocationsDuring([&] { present = values.queryInt(number, queried); }), 0);
    EXPECT_EQ(test::allocationsDuring([&] { got = values.getInt(number, 0); }), 0);
    EXPECT_EQ(test::allocationsDuring([&] { colorGot = values.getColor(color, kWhite); }), 0);
    EXPECT_EQ(test::allocationsDuring([&] { placeGot = values.getScreenRect(place, {1024, 768}); }), 0);
    EXPECT_EQ(test::allocationsDuring([&] { textGot = values.getString(text); }), 0);
    EXPECT_EQ(test::allocationsDuring([&] { textOrFallback = values.getStringDefault(text, "fallback"); }),
              0);
    EXPECT_TRUE(present);
    EXPECT_EQ(queried, -12);
    EXPECT_EQ(got, -12);
    EXPECT_EQ(colorGot, Color::rgb(255, 0, 128));
    EXPECT_EQ(placeGot, (Rect{512, 384, 1024, 768}));
    EXPECT_STREQ(textGot, "a text long enough to need a block of its own");
    EXPECT_EQ(textOrFallback, textGot);
}

TEST(Dictionary, ATextStaysInPlaceUntilItsKeyIsSetAgain) {
    // Keys that share their first 20 characters share a bucket, which grows as they come.
    const std::string prefix(20, 'k');
    Dictionary values;
    values.setString(prefix, "short");
    const char* text = values.getString(prefix);
    const std::string_view view = values.getStringDefault(prefix, "fallback");
    // "short" fits inside a string object without a block of its own, so its characters would move
    // along if the growing bucket moved its strings. The pointer and the view taken before must
    // still point at the same characters afterwards.
    for (int i = 0; i < 1000; ++i) values.setString(prefix + std::to_string(i), std::to_string(i));
    EXPECT_EQ(values.getString(prefix), text);
    EXPECT_EQ(view.data(), text);
    EXPECT_EQ(view, "short");
    EXPECT_STREQ(values.getString(prefix + "999"), "999");

    const std::string_view fallback = "fallback";
    // The fallback comes back as the same view, not as a copy, so its characters must live as long
    // as the result is used.
    EXPECT_EQ(values.getStringDefault("absent", fallback).data(), fallback.data());
    EXPECT_EQ(values.getStringDefault(prefix.substr(0, 19), fallback), fallback);
}

TEST(Dictionary, AStoredPlaceAlwaysLiesOnTheScreen) {
    // The size is settled first and then the place. For "0.9 0.9 0.5 0.5" on 1024 x 768 the size
    // is 512 x 384; a left edge at 0.9 would end beyond 1024, so it moves back to 512, and the top
    // likewise to 384. A width of 0.001 would be about one pixel and is raised to 10, while a
    // height of 2 is cut to 768. Infinite and huge values are limited in the same way, but a nan
    // or a missing number gives no rectangle.
    const std::pair<const char*, std::optional<Rect>> cases[] = {
        {"0.9 0.9 0.5 0.5", Rect{512, 384, 1024, 768}},
        {"-0.1 0 0.001 2", Rect{0, 0, 10, 768}},
        {"1e300 -inf 0.25 1e300", Rect{768, 0, 1024, 768}},
        {" +0.5\t0.5 0.25 0.25xyz", Rect{512, 384, 768, 576}},
        {"0x1p-1 0 0.5 0.5", Rect{512, 0, 1024, 384}},
        {"INF 1e-400 Infinity 0.5", Rect{0, 0, 1024, 384}},
        {"0 0 nan 1", std::nullopt},
        {"0.1 0.1 0.5", std::nullopt},
        {"0,5 0 0.5 0.5", std::nullopt},
        {". 0 0.5 0.5", std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        Dictionary values;
        values.setString("place", stored);
        EXPECT_EQ(values.getScreenRect("place", {1024, 768}), expected) << stored;
    }
}

TEST(ConfigFile, ListsEntriesByBucketAndThenByAge) {
    const test::ScratchDirectory folder;
    Dictionary values(folder / "file");
    values.setString("ba", "old");
    values.setString("ab", "say \"\\\n");
    values.setInt("A", 7);
    // Setting a key again changes its text but not its age, so "ba" still comes before "ab" in the
    // file. "A" is set after both and yet comes first, because the bucket counts before the age.
    values.setString("ba", "new");
    ASSERT_TRUE(values.save());
    EXPECT_EQ(folder.read("file"), kHeader + scrambled(R"("A"="7")"
                                                       "\n"
                                                       R"("ba"="new")"
                                                       "\n"
                                                       R"("ab"="say \"\\\n")"
                                                       "\n"));
}

TEST(ConfigFile, GivesBackWhatWasStored) {
    const test::ScratchDirectory folder;
    // The texts cover what the escaping could confuse: trailing backslashes, bare quotes, and a
    // backslash before an n next to a real line feed. The lone byte 0x80 is not valid UTF-8 and
    // turns into a zero byte when scrambled, so reading must not stop at zero.
    const std::string texts[] = {
        "", "ends in \\\\", "\"\"", "a\\nb\nc", "/Bilder/Größe 写真 %s ~&/", "\xE2\x80\x93 \x80"};
    Dictionary values(folder / "file");
    // The text is part of the key too, so keys have to survive the same escaping.
    for (const std::string& text : texts) values.setString("key" + text, text);
    ASSERT_TRUE(values.save());
    const Dictionary loaded(folder / "file");
    for (const std::string& text : texts) EXPECT_EQ(loaded.getStringDefault("key" + text, "missing"), text);
}

TEST(ConfigFile, KeepsWhatCanBeReadOfADamagedFile) {
    const test::ScratchDirectory folder;
    // The junk before the second "a" is skipped and its value replaces "1". Within that value the
    // raw tab becomes a blank, the unknown escape \x keeps its backslash and the raw line feed
    // disappears. The entry "b" never closes its quotes and is dropped.
    const Dictionary cut(
        folder.write("cut", kHeader + scrambled("\"a\"=\"1\"\njunk \"a\"=\"2\t\\x\n3\"\n\"b\"=\"cut sho")));
    EXPECT_STREQ(cut.getString("a"), "2 \\x3");
    EXPECT_EQ(cut.getString("b"), nullptr);

    std::mt19937 random(1);
    std::string noise(100'000, '\0');
    // Gives bytes from 129 to 255, which unscramble to 1 to 127, so the noise holds quotes and
    // backslashes but no zero. The fixed seed makes it the same in each run. The final 0xDC
    // unscrambles to a backslash, an escape with nothing after it.
    std::ranges::generate(noise, [&] { return char(random() % 127 + 129); });
    EXPECT_EQ(
        Dictionary(folder.write("noise", kHeader + scrambled("\"a\"=\"1\"") + noise + '\xDC')).getInt("a", 0),
        1);
}

}  // namespace
}  // namespace kv
