/*
 * Checks the text forms in which the board is saved: item levels, slot levels, locked slots, runes
 * and dates. Most tests feed a parser good and damaged text, or compare a joiner's output with the
 * exact expected string. Damaged parts are replaced by a default or skipped instead of failing the
 * whole text, and for runes and dates the warning in the log is checked too.
 */
#include "game/board/BoardRecords.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using engine::DateTime;

class BoardRecordsTest : public ::testing::Test {
protected:
    // Captured log lines are what the tests on runes records and dates count.
    BoardRecordsTest() { engine::Log::SetCapture(true); }
    engine::Runtime runtime;
};

struct BoardCase {
    const char* text;
    std::size_t slots;
    std::vector<std::optional<int>> expected;
};

TEST_F(BoardRecordsTest, BoardTextReadsEverySlotAsTheStoredFormSays) {
    // A negative number means an empty slot, whether it is -1 or -7. A lone "#" separates two
    // empty parts, and neither is an integer, so both slots read as level 0.
    const std::vector<BoardCase> cases = {
        {"2#-1#-1#0", 4, {2, std::nullopt, std::nullopt, 0}},
        {"3#x#5", 3, {3, 0, 5}},                         // a part that is no integer counts as level 0
        {"1#2", 4, {1, 2, std::nullopt, std::nullopt}},  // slots without a part are empty
        {"1#2#3#4#5", 2, {1, 2}},                        // extra parts are ignored
        {"#", 2, {0, 0}},
        {"-7", 1, {std::nullopt}},
    };
    for (const BoardCase& c : cases) EXPECT_EQ(BoardRecords::ParseBoard(c.text, c.slots), c.expected) << c.text;
}

TEST_F(BoardRecordsTest, BoardTextIsWrittenInSlotOrder) {
    EXPECT_EQ(BoardRecords::JoinBoard({3, -1, 0, 5}), "3#-1#0#5");
    EXPECT_EQ(BoardRecords::JoinBoard({}), "");
}

TEST_F(BoardRecordsTest, SlotLevelsAndLockedSlotsSkipPartsThatAreNoIntegers) {
    // A bad part keeps its place here and reads as 0, so the levels after it stay with their
    // slots.
    EXPECT_EQ(BoardRecords::ParseSlotLevels("1#x#2", 4), (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(BoardRecords::ParseSlotLevels("", 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(BoardRecords::JoinSlotLevels({0, 2, 1}), "0#2#1");
    // Locked slots are a list without positions, so the bad part is dropped, and so is the second
    // 4; the order of first appearance stays.
    EXPECT_EQ(BoardRecords::ParseLockedSlots("4,1,x,4,7"), (std::vector<int>{4, 1, 7}));
    EXPECT_TRUE(BoardRecords::ParseLockedSlots("").empty());
    EXPECT_EQ(BoardRecords::JoinLockedSlots({4, 1}), "4,1");
}

TEST_F(BoardRecordsTest, RunesTextKeepsOneRecordPerSlotWithRunes) {
    // Records are joined by "?", a slot and its sockets by "=", and "#" separates the sockets.
    // Slot 3 has no text and gets no record.
    const std::string text = BoardRecords::JoinRunes({{0, "0|2##"}, {3, ""}, {5, "#1|0#"}});
    EXPECT_EQ(text, "0=0|2##?5=#1|0#");
    const auto records = BoardRecords::ParseRunes(text, 12);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].slot, 0);
    EXPECT_EQ(records[0].sockets, "0|2##");
    EXPECT_EQ(records[1].slot, 5);
    EXPECT_EQ(records[1].sockets, "#1|0#");
    EXPECT_EQ(BoardRecords::RuneTextsOf(text), (std::vector<std::string>{"0|2", "1|0"}));
}

TEST_F(BoardRecordsTest, BadRunesRecordsAreSkippedWithALogLine) {
    // The first record has no equals sign, the slot of the second is no integer, and slot 99 is
    // outside the 12 slots; the last one is still read.
    const auto records = BoardRecords::ParseRunes("noequals?x=1|0##?99=1|0##?2=2|1##", 12);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].slot, 2);
    EXPECT_EQ(engine::Log::CountContaining("Skipped a runes record", engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(BoardRecords::RuneTextsOf("3=?4").empty());
}

TEST_F(BoardRecordsTest, ARunesRecordsSocketsEndAtItsNextEqualsSign) {
    const auto records = BoardRecords::ParseRunes("1=0|2#=x#1|1", 12);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].sockets, "0|2#");
    EXPECT_EQ(BoardRecords::RuneTextsOf("1=0|2#=x#1|1"), (std::vector<std::string>{"0|2"}));
}

TEST_F(BoardRecordsTest, DateTextRoundTripsWithoutLeadingZerosOrFractions) {
    EXPECT_EQ(BoardRecords::SaveDateTime(DateTime(2024, 3, 5, 7, 8, 9)), "2024:3:5:7:8:9");
    // The 750 milliseconds are dropped, so a time read back can be up to a second earlier than the
    // one saved.
    EXPECT_EQ(BoardRecords::SaveDateTime(DateTime(2023, 12, 31, 23, 59, 5, 750)), "2023:12:31:23:59:5");
    EXPECT_EQ(BoardRecords::GetDateTime("2023:12:31:23:59:5", DateTime()), DateTime(2023, 12, 31, 23, 59, 5));
}

TEST_F(BoardRecordsTest, BadDateTextsGiveTheDefault) {
    const DateTime fallback(2020, 1, 1);
    struct Case {
        const char* text;
        bool logs;
    };
    // Empty text gives the default silently, as there is nothing to report. The 30th of February
    // and hour 25 are whole numbers but no real time, so they fail like malformed text.
    for (const Case c : {Case{"", false}, Case{"2023:12:31", true}, Case{"2023:12:31:23:59:x", true},
                         Case{"2023:2:30:0:0:0", true}, Case{"2023:12:31:25:0:0", true}}) {
        // Without this, a line logged by an earlier case would count for the next one.
        engine::Log::ClearCaptured();
        EXPECT_EQ(BoardRecords::GetDateTime(c.text, fallback), fallback) << c.text;
        EXPECT_EQ(engine::Log::AnyContaining("Failed to load time!"), c.logs) << c.text;
    }
}

}  // namespace
