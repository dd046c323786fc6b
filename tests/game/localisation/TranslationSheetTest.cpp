/*
 * Checks the translation sheet in its text forms, the rules its rows must meet, and the sheet that
 * the game ships. Parse and ParseSpreadsheet turn text into a LocCollection, Print turns one back
 * into text, and SheetValidation lists the faults of its rows. The first tests use small rows made
 * in place; the ShippedSheetTest cases read the real file, so an edit to that file alone can make
 * them fail.
 */
#include "game/localisation/TranslationSheet.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/SheetValidation.h"
#include "support/EngineTest.h"
#include "support/game/localisation/SampleSheet.h"

namespace {

using testing_support::FullRow;

// ---- The sheet's forms ------------------------------------------------------------------

TEST(TranslationSheetTest, PrintsOneRowPerLineWithItsFilledColumnsInSheetOrder) {
    LocalisationItem row = testing_support::Row("door", "Door", "Tür");
    row.Russian = "Дверь";
    // Empty columns are left out of the printed row, as the second row with just a key and English
    // shows. Each row has a line of its own, and the closing bracket starts a new line even when
    // there are no rows.
    EXPECT_EQ(TranslationSheet::Print(LocCollection{{row, testing_support::Row("b", "B")}}),
              "{\"Translations\": [\n"
              "{\"Key\":\"door\",\"English\":\"Door\",\"German\":\"Tür\",\"Russian\":\"Дверь\"},\n"
              "{\"Key\":\"b\",\"English\":\"B\"}\n"
              "]}\n");
    EXPECT_EQ(TranslationSheet::Print(LocCollection{}), "{\"Translations\": [\n]}\n");
}

TEST(TranslationSheetTest, AColumnLeftOutOrNullIsEmpty) {
    auto sheet = TranslationSheet::Parse(R"({"Translations": [{"Key": "a", "English": "A", "German": null}]})");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Translations.size(), 1u);
    EXPECT_EQ(sheet->Translations[0].English, "A");
    EXPECT_EQ(sheet->Translations[0].German, "");
    EXPECT_EQ(sheet->Translations[0].French, "");
}

TEST(TranslationSheetTest, AnUnreadableSheetSaysWhy) {
    // In turn: no text at all, no "Translations" member, a key that is a number, an object where
    // the list belongs, and a number too large for a double. Each must fail with a message.
    for (const char* text : {"", "{}", R"({"Translations": [{"Key": 5}]})", R"({"Translations": {}})",
                             R"({"Translations": [{"Key": "a", "English": 1e400}]})"}) {
        std::string error;
        EXPECT_FALSE(TranslationSheet::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TranslationSheetTest, ASpreadsheetWithWindowsLineEndsReadsTheSame) {
    // A backtick in a spreadsheet cell stands for a line break, since a real one would end the
    // row. The carriage return has to be taken off as well, or the last cell would end in it and
    // the last heading would read "French\r".
    auto sheet = TranslationSheet::ParseSpreadsheet("Key\tEnglish\tFrench\r\na\tOne`two\tUn`deux\r\n");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Translations.size(), 1u);
    EXPECT_EQ(sheet->Translations[0].English, "One\ntwo");
    EXPECT_EQ(sheet->Translations[0].French, "Un\ndeux");

    std::string error;
    EXPECT_FALSE(TranslationSheet::ParseSpreadsheet("Id\tEnglish\n", &error));
    EXPECT_EQ(error, "the first column must be \"Key\"");
    EXPECT_FALSE(TranslationSheet::ParseSpreadsheet("Key\tKlingon\n", &error));
    EXPECT_EQ(error, "unknown language column \"Klingon\"");
    EXPECT_FALSE(TranslationSheet::ParseSpreadsheet("Key\tEnglish\na\tA\nb\tCaf\xe9\n", &error));
    EXPECT_EQ(error, "line 3 is not UTF-8 text");
}

// ---- Rules ------------------------------------------------------------------------------

TEST(SheetValidationTest, ReportsEveryFaultOfARow) {
    // Each row starts from FullRow and then gets a single fault, so that every expected message
    // can be traced to one change.
    LocalisationItem missing = FullRow("missing", "Hello");
    missing.Portuguese.clear();
    LocalisationItem dropped = FullRow("dropped", "{0} gold");
    dropped.German = "Gold";
    LocalisationItem malformed = FullRow("malformed", "{0} gold");
    malformed.French = "{0 or";
    LocalisationItem backtick = FullRow("backtick", "It`s");
    LocalisationItem keyless = FullRow("", "Nothing");

    // Problems come in row order. The keyless row can only be named by its place, counted from 1,
    // and the last row repeats the key "missing", which is reported at the later row and not at
    // the first.
    const std::vector<std::string> problems =
        SheetValidation::Problems(LocCollection{{missing, dropped, malformed, keyless, FullRow("missing", "Again")}});
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "\"missing\" in Portuguese: no text",
                            "\"dropped\" in German: placeholders none where English has {0}",
                            "\"malformed\" in French: malformed placeholder at position 0",
                            "row 4: no key",
                            "\"missing\": the key is used by an earlier row",
                        }));
    // One row yields seven problems here, so a backtick left in the text is reported more than
    // once for the same row.
    EXPECT_EQ(SheetValidation::Problems(LocCollection{{backtick}}).size(), 7u);
}

TEST(SheetValidationTest, TranslationsMayReorderPlaceholders) {
    LocalisationItem reordered = FullRow("rune", "{0} {1}");
    // Only the set of indices has to match English, not their order: both texts use 0 and 1.
    reordered.French = "{1} ({0})";
    EXPECT_TRUE(SheetValidation::Problems(LocCollection{{reordered}}).empty());
}

// ---- The sheet the game ships -----------------------------------------------------------

class ShippedSheetTest : public testing_support::EngineTest {};

TEST_F(ShippedSheetTest, ValidatesInEveryImportedLanguage) {
    std::string error;
    std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath(), &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_FALSE(sheet->Translations.empty());
    EXPECT_EQ(SheetValidation::Problems(*sheet), std::vector<std::string>{});

    LocalisationManager manager;
    // The manager is given the same sheet that passed the rules above, and must accept it without
    // logging an error.
    manager.SetupLanguages(*sheet);
    EXPECT_TRUE(manager.ValidateTranslations());
    EXPECT_EQ(ErrorCount(), 0u);
}

// The sheet has no plural forms: a count stands where any number reads well ("Merge items: 1",
// not "Merge 1 items").
TEST_F(ShippedSheetTest, NoEnglishCountIsFollowedByAPluralNoun) {
    std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath());
    ASSERT_TRUE(sheet);
    // The word after each "{n} ", when it ends in "s".
    auto countThenPlural = [](const std::string& text) {
        // For "Merge {0} items" the find stops at the closing brace, and the scan then runs over
        // the letters of "items". Searching again from at + 1 reaches the later placeholders of
        // the same text.
        for (std::size_t at = text.find("} "); at != std::string::npos; at = text.find("} ", at + 1)) {
            std::size_t end = at + 2;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            // The word starts at at + 2, so this asks for at least two letters. "{0} s" leaves end
            // at at + 3 and passes, while "{0} items" ends at at + 7 with an "s" and is caught.
            if (end > at + 3 && text[end - 1] == 's') return true;  // a word, not the unit "s"
        }
        return false;
    };
    for (const LocalisationItem& row : sheet->Translations)
        EXPECT_FALSE(countThenPlural(row.English)) << row.Key << ": " << row.English;
}

// The sheet stays in the form the tool writes, so that the tool's rewrite changes nothing.
TEST_F(ShippedSheetTest, IsInTheToolsOwnForm) {
    // The file is read as raw text, because the comparison below covers spacing, column order and
    // line ends, which a parsed sheet no longer holds.
    std::optional<std::string> text = engine::ReadFileText(TranslationSheet::ShippedPath());
    ASSERT_TRUE(text);
    std::optional<LocCollection> sheet = TranslationSheet::Parse(*text);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(TranslationSheet::Print(*sheet), *text);
}

}  // namespace
