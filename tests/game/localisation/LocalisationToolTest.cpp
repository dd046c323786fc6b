/*
 * Runs the localisation command in-process, with its arguments and two string streams, and checks
 * the exit code, the messages and the files left behind. The code is 0 for success, 1 when a file
 * or its content is refused and 2 for a wrong command line. Export turns a JSON sheet into
 * tab-separated text, import turns that back into a sheet, and validate only reports. Import also
 * reads the sheet it is about to replace, to keep columns the spreadsheet lacks, and leaves that
 * sheet untouched when it refuses the input.
 */
#include "game/localisation/LocalisationTool.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/localisation/TranslationSheet.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/game/localisation/SampleSheet.h"

namespace {

using testing_support::FullRow;

// The three rows cover plain text, two placeholders and a line break, which are the cases export
// and validation have to treat differently.
LocCollection ValidSheet() {
    LocalisationItem twoLines = FullRow("two_lines", "First\nsecond {0}");
    return LocCollection{{FullRow("greeting", "Hello"), FullRow("count", "{0} of {1}"), twoLines}};
}

class LocalisationToolTest : public testing_support::EngineTest {
protected:
    int Run(std::vector<std::string> args) {
        // Both streams are emptied before each run, so a check sees only what the latest command
        // printed.
        out.str({});
        err.str({});
        return LocalisationTool::Run(args, out, err);
    }
    std::string PathOf(const char* name) const { return (folder.Path() / name).string(); }
    void WriteSheet(const char* name, const LocCollection& sheet) {
        // A fatal check needs a function that returns void, and it leaves only this helper; the
        // test that called it carries on.
        ASSERT_TRUE(TranslationSheet::Write(PathOf(name), sheet));
    }
    void WriteText(const char* name, const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomically(PathOf(name), text));
    }
    // The marker stands in for a file that cannot be read, so a comparison with expected content
    // fails with a clear text.
    std::string TextOf(const char* name) const { return engine::ReadFileText(PathOf(name)).value_or("(missing)"); }

    testing_support::TemporaryFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(LocalisationToolTest, ExportThenImportGivesBackTheSameSheet) {
    WriteSheet("sheet.json", ValidSheet());
    ASSERT_EQ(Run({"export", PathOf("sheet.json"), PathOf("sheet.tsv")}), 0) << err.str();
    // The line break is stored as a backtick, since a real one would split the row in two.
    EXPECT_NE(TextOf("sheet.tsv").find("two_lines\tFirst`second {0}\tFirst`second {0} (es)"), std::string::npos);

    ASSERT_EQ(Run({"import", PathOf("sheet.tsv"), PathOf("back.json")}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "wrote 3 rows to " + PathOf("back.json") + "\n");
    EXPECT_EQ(TranslationSheet::Read(PathOf("back.json")), ValidSheet());
    // Beyond equal content, the file text must match too, so a round trip without edits causes no
    // differences in the stored sheet.
    EXPECT_EQ(TextOf("back.json"), TextOf("sheet.json"));
}

// The spreadsheet carries only the languages the game imports; the sheet's other columns
// must survive a translator's round trip.
TEST_F(LocalisationToolTest, ImportKeepsTheColumnsTheSpreadsheetLeavesOut) {
    LocCollection sheet = ValidSheet();
    // Japanese and Korean are not exported, so after the round trip their texts can only come from
    // the sheet being overwritten.
    sheet.Translations[0].Japanese = "こんにちは";
    sheet.Translations[1].Korean = "{1}의 {0}";
    WriteSheet("sheet.json", sheet);
    ASSERT_EQ(Run({"export", PathOf("sheet.json"), PathOf("sheet.tsv")}), 0) << err.str();

    ASSERT_EQ(Run({"import", PathOf("sheet.tsv"), PathOf("sheet.json")}), 0) << out.str() << err.str();
    EXPECT_EQ(TranslationSheet::Read(PathOf("sheet.json")), sheet);

    // A Japanese column in the spreadsheet takes precedence over the stored "こんにちは". The two rows
    // the spreadsheet lacks disappear, because only columns are carried over, not rows.
    WriteText("new.tsv",
              "Key\tEnglish\tSpanish\tGerman\tRussian\tItalian\tFrench\tPortuguese\tJapanese\n"
              "greeting\tHi\tHola\tHallo\tПривет\tCiao\tSalut\tOlá\tやあ\n");
    ASSERT_EQ(Run({"import", PathOf("new.tsv"), PathOf("sheet.json")}), 0) << out.str() << err.str();
    std::optional<LocCollection> replaced = TranslationSheet::Read(PathOf("sheet.json"));
    ASSERT_TRUE(replaced);
    ASSERT_EQ(replaced->Translations.size(), 1u);  // rows are the spreadsheet's
    EXPECT_EQ(replaced->Translations[0].Japanese, "やあ");
    EXPECT_EQ(replaced->Translations[0].English, "Hi");
}

TEST_F(LocalisationToolTest, ExportWithoutAFileWritesTheSpreadsheetOut) {
    WriteSheet("sheet.json", ValidSheet());
    ASSERT_EQ(Run({"export", PathOf("sheet.json")}), 0);
    EXPECT_TRUE(
        out.str().starts_with("Key\tEnglish\tSpanish\tGerman\tRussian\tItalian\tFrench\tPortuguese\n"
                              "greeting\tHello\tHello (es)\tHello (de)\tHello (ru)\t"));
}

TEST_F(LocalisationToolTest, ValidateListsTheSheetsFaults) {
    WriteSheet("good.json", ValidSheet());
    EXPECT_EQ(Run({"validate", PathOf("good.json")}), 0);
    EXPECT_EQ(out.str(), "valid: 3 keys\n");

    LocCollection bad = ValidSheet();
    // Drops {1} from the Russian text. Validation compares the placeholders used, {0} against
    // {0}{1}, and not the wording.
    bad.Translations[1].Russian = "{0} из";
    WriteSheet("bad.json", bad);
    EXPECT_EQ(Run({"validate", PathOf("bad.json")}), 1);
    // Faults in the content go to the output stream; the error stream is for failures of the
    // command.
    EXPECT_EQ(out.str(), "\"count\" in Russian: placeholders {0} where English has {0}{1}\n");
}

TEST_F(LocalisationToolTest, ImportLeavesTheSheetAloneWhenTheSpreadsheetDoesNotValidate) {
    WriteSheet("sheet.json", ValidSheet());
    // Kept to compare with the file after both refused imports, so a partial write by either one
    // would show.
    const std::string before = TextOf("sheet.json");
    // Both texts have two placeholders, but {2} is not {1}: the numbers must match, not just the
    // count.
    WriteText("mismatch.tsv", "Key\tEnglish\tGerman\ncount\t{0} of {1}\t{0} von {2}\n");
    EXPECT_EQ(Run({"import", PathOf("mismatch.tsv"), PathOf("sheet.json")}), 1);
    EXPECT_NE(out.str().find("\"count\" in German: placeholders {0}{2} where English has {0}{1}"), std::string::npos);
    EXPECT_NE(err.str().find("the sheet was left unchanged"), std::string::npos);

    WriteText("ragged.tsv", "Key\tEnglish\tGerman\ncount\tonly English\n");
    EXPECT_EQ(Run({"import", PathOf("ragged.tsv"), PathOf("sheet.json")}), 1);
    EXPECT_NE(err.str().find("line 2 has 2 cells where the header has 3"), std::string::npos) << err.str();
    EXPECT_EQ(TextOf("sheet.json"), before);
}

// A spreadsheet saved in a legacy code page: the sheet holds UTF-8 only.
TEST_F(LocalisationToolTest, ImportRefusesASpreadsheetThatIsNotUtf8ByFileAndLine) {
    WriteSheet("sheet.json", ValidSheet());
    const std::string before = TextOf("sheet.json");
    // In UTF-8 the byte E9 opens a three-byte sequence, but a tab follows it here, so the text is
    // invalid. The row is the third line counting the header, and the greeting row before it is
    // plain ASCII and passes.
    WriteText("latin1.tsv",
              "Key\tEnglish\tSpanish\tGerman\tRussian\tItalian\tFrench\tPortuguese\n"
              "greeting\tHello\tHola\tHallo\tPrivet\tCiao\tSalut\tOla\n"
              "cafe\tCafe\tCaf\xe9\tCaf\xe9\tKafe\tCaff\xe8\tCaf\xe9\tCaf\xe9\n");
    EXPECT_EQ(Run({"import", PathOf("latin1.tsv"), PathOf("sheet.json")}), 1);
    EXPECT_NE(err.str().find(PathOf("latin1.tsv") + ": line 3 is not UTF-8 text"), std::string::npos) << err.str();
    EXPECT_EQ(TextOf("sheet.json"), before);
}

TEST_F(LocalisationToolTest, BadCommandsAndMissingFilesAreReported) {
    // No command, an unknown one, too few arguments and too many all give the usage text and code
    // 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"translate"}, {"import"}, {"validate", "a", "b"}, {"export", "a", "b", "c"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("usage: forge_loc validate"), std::string::npos);
    }
    // The command line is well formed here, so the unreadable file gives 1 and not the usage code.
    EXPECT_EQ(Run({"validate", PathOf("missing.json")}), 1);
    EXPECT_NE(err.str().find("cannot read the sheet " + PathOf("missing.json")), std::string::npos);

    // The array is never closed. The parser's message has to reach the user instead of an
    // exception leaving Run.
    WriteText("broken.json", "{\"Translations\": [");
    EXPECT_EQ(Run({"export", PathOf("broken.json")}), 1);
    EXPECT_NE(err.str().find("parse error"), std::string::npos) << err.str();
}

}  // namespace
