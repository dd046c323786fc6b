/*
 * Covers the statistics from their stored text up to a running game. The first tests turn numbers
 * into text and back without a scene. The others boot a scene over a scratch folder, change
 * statistics through the tracker and look at the save value or restart to see what was kept.
 * Stored data has to be written before the boot, because the tracker loads it when it starts.
 */
#include "game/progression/StatTracker.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/save/SaveValueStringDictionary.h"
#include "support/game/progression/StatsSceneTest.h"

namespace {

using testing_support::StatsSceneTest;

constexpr double kInf = std::numeric_limits<double>::infinity();
// Stands for a missing key, so that a key holding an empty text is not mistaken for one.
constexpr const char* kAbsent = "<absent>";

// The text the statistics' save value holds under a key.
std::string Stored(const std::string& key) {
    const auto& entries = StatTracker::Instance()->saveStats->Value();
    // The dictionary itself may be missing; that counts as an absent key too.
    const std::string* text = entries ? entries->Find(key) : nullptr;
    return text ? *text : kAbsent;
}

// ---- Stored text -------------------------------------------------------------------------

TEST(StatTrackerTextTest, WritesTheShortestTextThatReadsBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    // The short form must not lose a bit: 0.1 + 0.2 needs all 17 digits, while 0.1 needs one.
    // Large and small values switch to an exponent with a sign and at least two digits.
    const Case cases[] = {
        {0, "0"},
        {12, "12"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100000, "100000"},
        {1e20, "1E+20"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {1.5e-7, "1.5E-07"},
        {-3.25, "-3.25"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {kInf, "Infinity"},
    };
    for (const Case& c : cases) {
        const std::string text = StatTracker::DoubleToString(c.value);
        EXPECT_EQ(text, c.text);
        // The bits are compared, since == would accept -0 for 0 and so hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(StatTracker::ParseDouble(text)), std::bit_cast<std::uint64_t>(c.value))
            << text;
    }
}

TEST(StatTrackerTextTest, ReadsEveryFormOfANumberAndZeroForAnythingElse) {
    struct Case {
        const char* text;
        double value;
    };
    // The whole text has to be a number: "12abc" and " 12" read 0 instead of 12. "NaN" reads 0 as
    // well, because a statistic that became NaN would stay so through each later addition.
    const Case cases[] = {
        {"1E+20", 1e20}, {"1e+20", 1e20}, {"1e20", 1e20}, {"1.5E-07", 1.5e-7}, {"1e+05", 1e5},
        {"12", 12},      {"12.5", 12.5},  {"-0", 0},      {"Infinity", kInf},  {"abc", 0},
        {"", 0},         {"12abc", 0},    {" 12", 0},     {"NaN", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StatTracker::ParseDouble(c.text), c.value) << c.text;
}

// ---- In the game scene -------------------------------------------------------------------

class StatTrackerSceneTest : public StatsSceneTest {};

TEST_F(StatTrackerSceneTest, OnlyTrackedStatisticsChangeOrStore) {
    Boot();
    Stats().IncrementStat("gemsSpent", 5);
    Stats().SetStat("boosts", 3);
    EXPECT_EQ(Stats().GetStat("gemsSpent"), 0);
    EXPECT_EQ(Stats().GetStat("boosts"), 0);
    // A statistic is stored under its name with "stat" in front. An untracked one leaves no entry
    // at all, not even a zero.
    EXPECT_EQ(Stored("statgemsSpent"), kAbsent);
    EXPECT_EQ(Stored("statboosts"), kAbsent);

    Stats().IncrementStat("merges", 2);
    Stats().IncrementStat("merges", 0.5);
    EXPECT_EQ(Stats().GetStat("merges"), 2.5);
    EXPECT_EQ(Stored("statmerges"), "2.5");
}

TEST_F(StatTrackerSceneTest, StatisticsSurviveARestart) {
    Boot();
    Stats().IncrementStat("merges", 3);
    Stats().SetStat("gold", 1e20);
    // In doubles the two steps add up to 0.30000000000000004, so the comparison after the restart
    // fails if the stored text is rounded.
    Stats().IncrementStat("gemsEarned", 0.1);
    Stats().IncrementStat("gemsEarned", 0.2);

    auto next = Restart();
    EXPECT_EQ(Stats().GetStat("merges"), 3);
    EXPECT_EQ(Stats().GetStat("gold"), 1e20);
    EXPECT_EQ(Stats().GetStat("gemsEarned"), 0.1 + 0.2);
}

TEST_F(StatTrackerSceneTest, StatisticsInTheSaveFileReadInEitherExponentForm) {
    WriteSaveFile("statmerges", std::string("1E+20"));
    WriteSaveFile("statgold", std::string("1e+20"));
    Boot();
    EXPECT_EQ(Stats().GetStat("merges"), 1e20);
    EXPECT_EQ(Stats().GetStat("gold"), 1e20);
}

TEST_F(StatTrackerSceneTest, AnUnreadableStoredStatisticReadsZeroWithALogLine) {
    WriteSaveFile("statmerges", std::string("abc"));
    Boot();
    EXPECT_EQ(Stats().GetStat("merges"), 0);
    EXPECT_TRUE(LogContains("Stored statistic merges \"abc\" is not a number"));

    // The unreadable text does not block the statistic: it counts on from 0 and reaches 1.
    Stats().IncrementStat("merges", 1);
    EXPECT_EQ(Stats().GetStat("merges"), 1);
}

// A key that the stored JSON cannot hold must not freeze the statistics saved beside it.
TEST_F(StatTrackerSceneTest, AnUnwritableStoredKeyIsDroppedAndTheRestKeepsSaving) {
    engine::DataFolders::SetPersistent(folder.Path());
    // The second key holds an escaped line break, which turns into a real one when the JSON is
    // read.
    engine::PlayerPrefs::SetString("StatTrackerStats", "{\"statmerges\":\"3\",\"stat\\nlegacy\":\"1\"}");
    Boot();
    EXPECT_EQ(Stats().GetStat("merges"), 3);
    Stats().IncrementStat("merges", 2);
    // Going to the background writes the save values, and this is where the bad key is left out.
    GoToBackground();
    EXPECT_TRUE(LogContains("is left out"));
    EXPECT_FALSE(LogContains("Could not save save value"));

    ComeBack();
    auto next = Restart();
    EXPECT_EQ(Stats().GetStat("merges"), 5);
    // Only the bad key is gone. The two statistics that were never stored before are now written
    // with 0.
    EXPECT_EQ(engine::PlayerPrefs::GetString("StatTrackerStats"),
              "{\"statmerges\":\"5\",\"statgold\":\"0\",\"statgemsEarned\":\"0\"}");
}

TEST_F(StatTrackerSceneTest, AChangeThatIsNotANumberKeepsTheStatistic) {
    Boot();
    Stats().SetStat("gold", 40);
    // Adding NaN and setting it are two separate ways in, and both must leave the 40 in memory and
    // in the store.
    Stats().IncrementStat("gold", std::numeric_limits<double>::quiet_NaN());
    Stats().SetStat("gold", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Stats().GetStat("gold"), 40);
    EXPECT_EQ(Stored("statgold"), "40");
}

TEST_F(StatTrackerSceneTest, AChangeBeforeTheTrackerStartedLeavesTheStoredValue) {
    WriteSaveFile("statgemsSpent", std::string("70"));
    Boot();
    auto next = FreshRuntime();
    // The fresh runtime is pointed at the same folder again, so that it finds the 70 written
    // above.
    engine::DataFolders::SetPersistent(folder.Path());
    // A tracker that has not started yet, as when a manager starts ahead of it.
    AddScene("Early", [](engine::Scene&) {
        auto* early = engine::GameObject::Create("Early")->AddComponent<StatTracker>();
        early->allIDs = {"gemsSpent"};
        // Even adding 0 would do harm here: nothing is loaded yet, so the sum would be 0 and
        // storing it would overwrite the 70.
        early->IncrementStat("gemsSpent", 0);
    });
    LoadNow("Early");
    EXPECT_EQ(Stats().GetStat("gemsSpent"), 70);
    EXPECT_TRUE(LogContains("changed before the statistics were loaded"));
}

}  // namespace
