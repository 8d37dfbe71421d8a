/*
 * Checks the way from stored text to usable settings, fonts and language texts. Settings::read()
 * limits odd values, and store() writes the outcome into a Dictionary, where the tests look at it.
 * The font and text lookups take no dictionary but use the ConfigState that a test has set up, so
 * that has to exist first. The rest compares the two languages of the table and tries the helpers
 * that cut and escape texts.
 */
#include "config/settings.h"

#include <set>

#include <gtest/gtest.h>

#include "config/language.h"
#include "support/allocations.h"
#include "support/bitmaps.h"

namespace kv {
namespace {

TEST(Settings, OddStoredValuesAreCutOrLimited) {
    Dictionary stored;
    stored.setInt("CONFIG_LASSOFILLINTENS", -5);
    stored.setInt("CONFIG_STAMPINTENS", 250);
    stored.setInt("CONFIG_MASKINTENS", 300);
    stored.setInt("CONFIG_KEEPHSV", 7);
    stored.setInt("GREEN_MASK", 128);

    // Writes over the same dictionary that was read, so the checks below see the corrected values.
    // -5 is raised to 1 and 250 lowered to 100, but 300 is cut to its low eight bits: 300 - 256 =
    // 44.
    Settings::read(stored).store(stored);
    EXPECT_EQ(stored.getInt("CONFIG_LASSOFILLINTENS", 0), 1);
    EXPECT_EQ(stored.getInt("CONFIG_STAMPINTENS", 0), 100);
    EXPECT_EQ(stored.getInt("CONFIG_MASKINTENS", 0), 44);
    EXPECT_EQ(stored.getInt("CONFIG_KEEPHSV", -1), 0);
    // Never set above: store() also writes the settings that had no stored value, here with the
    // default -1.
    EXPECT_EQ(stored.getInt("CONFIG_PNGCOMPRESSION", 0), -1);
    // Only the green part was given; red 255 and blue 0 are the defaults.
    EXPECT_EQ(Settings::read(stored).defaultMaskColor, Color::rgb(255, 128, 0));
}

TEST(Settings, SwitchesAreStoredBackAsTheyWereRead) {
    const char* const switches[] = {"CONFIG_PNGADAM7",
                                    "CONFIG_FILEEXPAND",
                                    "CONFIG_PNGBACKGROUND",
                                    "CONFIG_PNGMASK2ALPHA",
                                    "CONFIG_PNGALPHA2MASK",
                                    "SAFETYSCROLL",
                                    "CONFIG_ZOOMNEWPIC",
                                    "CONFIG_USETMPMASK",
                                    "CONFIG_USEMASK",
                                    "CONFIG_JPEGPROGRESSIVE",
                                    "CONFIG_WRITEOS2BMPS",
                                    "CONFIG_USEBUBBLEHELP",
                                    "CONFIG_CLOSEPANELBYESC",
                                    "CONFIG_AUTOMASK",
                                    "CONFIG_DELMASK",
                                    "CONFIG_LASSOLASSOANTIALIAS",
                                    "CONFIG_NEWWINSIZING",
                                    "CONFIG_NEWWINROTATING",
                                    "CONFIG_NEWWINMIRROWING",
                                    "CONFIG_NEWWINLASSOFILLING",
                                    "CONFIG_NEWWINBRIGHTNESSETTING",
                                    "CONFIG_NEWWINKONVERTING",
                                    "CONFIG_PICMODIFIEDWARNING",
                                    "CONFIG_MASKMODIFIEDWARNING",
                                    "CONFIG_LASSOMODIFIEDWARNING"};
    // A switch is not reduced to 0 or 1: a 7 has to come back as 7, down to the smallest int. A
    // second, empty dictionary takes the output, so a key that store() forgot would show as
    // missing rather than as the old input.
    for (const char* value : {"2", "-1", "7", "-2147483648"}) {
        Dictionary stored;
        for (const char* key : switches) stored.setString(key, value);
        Dictionary written;
        Settings::read(stored).store(written);
        for (const char* key : switches) EXPECT_STREQ(written.getString(key), value) << key;
    }
}

TEST(Settings, AreReadWithoutAllocating) {
    ConfigState state;
    // Storing the defaults first fills the dictionary, so that the measured read finds its keys
    // present.
    Settings::read(Dictionary()).store(state.config);
    // Both faces are longer than a string keeps without a block of its own.
    state.config.setString(kPanelFontKeys.face, "DejaVu Sans Condensed");
    state.config.setString(kBubbleFontKeys.face, "DejaVu Sans Condensed Bold");
    state.config.setInt(kBubbleFontKeys.size, 12);
    Settings read;
    std::size_t faceLengths = 0;
    EXPECT_EQ(test::allocationsDuring([&] {
                  read = Settings::read(state.config);
                  // Both faces are asked for inside the measured call and add up to 21 + 26 = 47
                  // characters, which proves that neither lookup gave an empty or shortened name.
                  faceLengths = panelFont().face.size() + bubbleFont().face.size();
              }),
              0);
    EXPECT_EQ(read.maxUndoSteps, Settings().maxUndoSteps);
    EXPECT_EQ(faceLengths, 47U);
    EXPECT_EQ(panelFont().face, "DejaVu Sans Condensed");
    EXPECT_EQ(bubbleFont().size, 12);
}

TEST(LanguageTexts, AreLookedUpWhereTheyAreKept) {
    ConfigState state;
    state.languageTexts = makeLanguageTexts(kGerman);
    EXPECT_EQ(textOf("Ctrl"), "Strg");
    // The result points into the kept texts, so it is valid no longer than they are. A key without
    // a text is returned itself, pointer and all, and then the caller's characters must outlive
    // the result.
    EXPECT_EQ(textOf("Ctrl").data(), state.languageTexts.getString("Ctrl"));
    const std::string_view missing = "PRT_Gamma:%2.1f";
    EXPECT_EQ(textOf(missing).data(), missing.data());
    std::string_view found;
    EXPECT_EQ(test::allocationsDuring([&] { found = textOf("IDM_LASSO_CREATESTAMP_M"); }), 0);
    EXPECT_EQ(found, "Stempel e~rzeugen (aus der Maske)");

    // The key is looked up first and the text found is then used as the format. A missing key
    // serves as its own format, so "%2.1f" still prints 1.5.
    EXPECT_EQ(formatText("breite:%ld  hoehe:%ld", 3L, 4L), "Breite:3  Höhe:4");
    EXPECT_EQ(formatText(missing, 1.5), "PRT_Gamma:1.5");
}

/// The conversion letters of a printf format; a percent sign before a blank or the end is plain text.
std::string conversionsOf(std::string_view text) {
    std::string letters;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        // Skips width, precision and the length letter l, so "%2.1f" counts as f and "%ld" as d.
        const std::size_t letter = text.find_first_not_of("0123456789.l", at + 1);
        // std::isalpha() is undefined for negative values, which the bytes of umlauts can be where
        // char is signed; hence the cast.
        if (letter != std::string_view::npos && std::isalpha(std::uint8_t(text[letter])))
            letters += text[letter];
    }
    return letters;
}

TEST(LanguageTable, HasEachKeyOnceAndTheSameFormatsInBothLanguages) {
    std::set<std::string_view> keys;
    for (const LanguageRow& row : languageTable()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        if (!row.english || !row.german) continue;
        // Both texts of a key receive the same arguments, so the letters must agree in their order
        // as well. With "%d %s" against "%s %d" one language would read a number as a pointer.
        EXPECT_EQ(conversionsOf(row.english), conversionsOf(row.german)) << row.key;
    }
}

TEST(Text, CuttingSplitsNoCharacterAndTildesSurviveEscaping) {
    // The limit counts characters, not bytes: three characters here take 1 + 2 + 3 = 6 bytes. A
    // text shorter than the limit stays whole.
    EXPECT_EQ(cutText("aä写真", 3), "aä写");
    EXPECT_EQ(cutText("aä", 9), "aä");
    // A single tilde marks the mnemonic and is removed, while those in the escaped name are kept
    // as text.
    EXPECT_EQ(withoutMnemonic("~Open " + escapeMnemonic("~/a~")), "Open ~/a~");
}

}  // namespace
}  // namespace kv
