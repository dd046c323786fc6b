/*
 * Checks how tuning tables are read and how their faults are reported. A table comes either from
 * disk by name or from a ready Json value, and its reading methods collect faults in Problems
 * instead of throwing, so one pass can gather several. Each problem names the file, then the
 * entry, then the fault. A faulty field or list still yields a usable value, such as zero or an
 * empty array, and reading goes on.
 */
#include "game/core/TuningFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using Json = TuningFile::Json;

class TuningFileTest : public testing_support::EngineTest {
protected:
    // Tables are looked up below the program folder, so it must be set before Read builds a
    // TuningFile.
    TuningFileTest() { engine::DataFolders::SetProgram(program.Path()); }

    // The table "Tuning/Table.json" with this text on disk.
    TuningFile Read(const std::string& text) {
        EXPECT_TRUE(engine::WriteFileAtomically(program.Path() / "assets/Tuning/Table.json", text));
        return TuningFile("Table");
    }

    testing_support::TemporaryFolder program;
};

std::string Problems(const TuningFile& file) {
    std::string all;
    // Each problem ends in a newline, the last one too, so an exact comparison must include it.
    for (const std::string& problem : file.Problems()) all += problem + "\n";
    return all;
}

bool StartsWith(const TuningFile& file, const std::string& start) {
    // Calling front() on an empty vector is undefined, so the emptiness check has to come first.
    return !file.Problems().empty() && file.Problems().front().starts_with(start);
}

TEST_F(TuningFileTest, TextTheLibraryCannotReadIsRefusedAtTheEntryWhereItStopped) {
    // 1e400 is well-formed JSON but lies past the largest double, about 1.8e308. The entry is a
    // path with indexes from zero: "shops[1].items[0][2]" is the third number of the first item of
    // the second shop. Text that breaks off after the first shop's comma stops at shops[1], the
    // element that should have followed.
    const struct {
        const char* text;
        const char* entry;
    } cases[] = {
        {R"({"slotCount": 1e400})", "slotCount"},
        {R"({"shops": [{"id": "a"}, {"id": "b", "unlockCost": -1e400}]})", "shops[1].unlockCost"},
        {R"({"shops": [{"items": [1, 2]}, {"items": [[0, 0, 1e999]]}]})", "shops[1].items[0][2]"},
        {R"({"shops": [{"id": "a"}, )", "shops[1]"},
        {"", "file"},
    };
    for (const auto& c : cases) {
        TuningFile file = Read(c.text);
        file.Int(file.Root(), "slotCount", "board");  // not reported again as missing
        const std::string start = std::string("Tuning/Table.json: ") + c.entry + ": cannot be read as JSON: ";
        EXPECT_TRUE(StartsWith(file, start)) << c.text << "\nexpected " << start << "\ngot " << Problems(file);
        EXPECT_EQ(file.Problems().size(), 1u) << Problems(file);
    }
}

TEST_F(TuningFileTest, AFloatFieldPastAFloatsRangeIsRefusedRatherThanMadeInfinite) {
    // A float ends at about 3.4e38, so 1e39 is a valid double that no float can hold. The brace
    // lists become JSON arrays, and one bad component is enough to refuse the whole colour or
    // vector.
    const struct {
        const char* what;
        Json field;
        std::function<void(TuningFile&)> read;
        const char* problem;
    } cases[] = {
        {"a number", 1e39, [](TuningFile& f) { EXPECT_EQ(f.Float(f.Root(), "field", "entry"), 0.0f); },
         "Tuning/Table.json: entry: \"field\" is past the range of a float"},
        {"a negative number", -1e39, [](TuningFile& f) { f.Float(f.Root(), "field", "entry", 1.0f); },
         "\"field\" is past the range of a float"},
        {"a colour channel",
         {0.5, 1e39, 0},
         [](TuningFile& f) { f.Colour(f.Root(), "field", "entry"); },
         "\"field\" is not a colour [r, g, b]"},
        {"a vector component",
         {0, 0, -1e300},
         [](TuningFile& f) { f.Vector(f.Root(), "field", "entry"); },
         "\"field\" is not a vector [x, y, z]"},
    };
    for (const auto& c : cases) {
        TuningFile file("Table", Json{{"field", c.field}});
        c.read(file);
        // Searches for a part of the text, because some cases give only the tail of the problem
        // and not the file and entry before it.
        EXPECT_NE(Problems(file).find(c.problem), std::string::npos) << c.what << ": " << Problems(file);
    }

    // 3.4e38 lies just below the largest float, about 3.403e38, so the range check must let it
    // through.
    TuningFile largest("Table", Json{{"value", 3.4e38}, {"colour", {3.4e38, 0, 0}}});
    EXPECT_EQ(largest.Float(largest.Root(), "value", "entry"), 3.4e38f);
    EXPECT_EQ(largest.Colour(largest.Root(), "colour", "entry").r, 3.4e38f);
    EXPECT_FALSE(largest.Refused()) << Problems(largest);
}

TEST_F(TuningFileTest, AListOfMoreThanTenThousandEntriesIsRefusedUnread) {
    // The limit is inclusive: 10000 entries are read and 10001 are refused.
    TuningFile file("Table",
                    Json{{"fits", Json(std::vector<int>(10000, 1))}, {"long", Json(std::vector<int>(10001, 1))}});
    EXPECT_EQ(file.Array(file.Root(), "fits", "table").size(), 10000u);
    EXPECT_FALSE(file.Refused());
    // A refused list comes back empty, so a caller that loops over it simply does nothing.
    EXPECT_TRUE(file.Array(file.Root(), "long", "table").empty());
    EXPECT_EQ(Problems(file), "Tuning/Table.json: table: \"long\" holds 10001 entries, more than 10000\n");
}

TEST_F(TuningFileTest, AnElementWhoseReadingFailsIsRefusedByNameAndTheOthersAreStillRead) {
    // The number sits at index 1 and "long" at index 3, which are the indexes the problems name.
    // The result closes the gaps: "c" is at index 2 in the table but at index 1 in the returned
    // vector.
    TuningFile file("Table", Json{{"names", {"a", 5, "c", "long"}}});
    const std::vector<std::string> names =
        file.ReadList<std::string>("names", [](TuningFile&, const Json& json, const std::string&) {
            // A standard exception, not one of the JSON library's own, to show that both kinds
            // become problems and neither escapes ReadList.
            if (json == "long") throw std::length_error("the name is too long");
            return json.get<std::string>();  // the library throws for the number
        });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(file.Problems().size(), 2u) << Problems(file);
    // Only the beginning is compared, as the rest is the JSON library's own wording.
    EXPECT_TRUE(
        file.Problems()[0].starts_with("Tuning/Table.json: names[1]: cannot be read: [json.exception.type_error"))
        << file.Problems()[0];
    EXPECT_EQ(file.Problems()[1], "Tuning/Table.json: names[3]: cannot be read: the name is too long");
}

}  // namespace
