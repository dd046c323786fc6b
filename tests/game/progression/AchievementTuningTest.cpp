/*
 * Checks how achievement and statistics tables are read from JSON, both the shipped ones and small
 * ones written in place. A TuningFile wraps the parsed JSON and gathers the problems that the
 * readers find; the readers return either the whole table or an empty one. The shipped tables are
 * also held against the translation sheet and the tracked statistics, so a change to one of those
 * files can fail a test here.
 */
#include "game/progression/AchievementTuning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/core/TuningFile.h"
#include "game/localisation/PlaceholderFormat.h"
#include "game/localisation/TranslationSheet.h"
#include "support/EngineTest.h"
#include "support/JsonText.h"

namespace {

class AchievementTuningTest : public testing_support::EngineTest {};

TEST_F(AchievementTuningTest, TheShippedTablesAreAcceptedAndTheirStatisticsTracked) {
    const AchievementTuning tuning = AchievementTuning::Load();
    EXPECT_EQ(ErrorCount(), 0u);
    ASSERT_FALSE(tuning.achievements.empty());
    for (const Achievement& achievement : tuning.achievements) {
        // The achievements and the tracked statistics are separate lists that have to agree; this
        // catches an id that was added to or renamed in only one of them.
        EXPECT_NE(std::find(tuning.trackedStats.begin(), tuning.trackedStats.end(), achievement.statID),
                  tuning.trackedStats.end())
            << achievement.id << " watches an untracked statistic";
        // The current tier is the player's progress and does not come from the tables, so it
        // starts at 0.
        EXPECT_EQ(achievement.currentTier, 0);
    }
}

TEST_F(AchievementTuningTest, EveryShippedFormatIsATextWithTheRequirementInIt) {
    std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath());
    ASSERT_TRUE(sheet);
    std::map<std::string, std::string> english;
    // The English texts are indexed by key, because an achievement's format is a key of the sheet
    // and not the text itself.
    for (const LocalisationItem& row : sheet->Translations) english[row.Key] = row.English;
    for (const Achievement& achievement : AchievementTuning::Load().achievements) {
        auto text = english.find(achievement.format);
        ASSERT_NE(text, english.end()) << achievement.format;
        // The text must use index 0 and no other. A text without a placeholder would hide the
        // requirement, and {1} would ask for a second value.
        EXPECT_EQ(PlaceholderFormat::Find(text->second).indices, std::vector<std::size_t>{0}) << text->second;
    }
}

TEST_F(AchievementTuningTest, TiersBecomeTheRequirementAndRewardTables) {
    // Requirements are doubles and may go far beyond the integer range, as 1e20 does. Rewards are
    // whole numbers, and 0 is allowed.
    TuningFile file("Achievements", testing_support::ParseJson(R"({"achievements": [
        {"id": "merges", "format": "ach_merges", "statID": "merges",
         "tiers": [{"requirement": 10, "reward": 5}, {"requirement": 1e20, "reward": 0}]}]})"));
    const std::vector<Achievement> achievements = AchievementTuning::ReadAchievements(file);
    EXPECT_FALSE(file.Refused());
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].statID, "merges");
    EXPECT_EQ(achievements[0].tierRequirements, (std::vector<double>{10, 1e20}));
    EXPECT_EQ(achievements[0].tierRewards, (std::vector<int>{5, 0}));
}

TEST_F(AchievementTuningTest, ATableWithAWrongEntryIsRefusedWhole) {
    // This entry is valid by itself and stands ahead of every faulty one. An empty result
    // therefore means that the whole table was refused, not just the bad entry.
    const std::string good =
        R"({"id": "good", "format": "f", "statID": "s", "tiers": [{"requirement": 1, "reward": 1}]})";
    struct Case {
        const char* entry;
        const char* problem;
    };
    // Each entry has one fault. Requirements have to rise strictly, so 5 followed by 5 is refused,
    // and the last entry is well formed but repeats the id of the good one.
    const Case cases[] = {
        {R"({"format": "f", "statID": "s", "tiers": [{"requirement": 1, "reward": 1}]})", "\"id\" is missing"},
        {R"({"id": "", "format": "f", "statID": "s", "tiers": [{"requirement": 1, "reward": 1}]})", "\"id\" is empty"},
        {R"({"id": "a", "format": "f", "statID": "s", "tiers": []})", "\"tiers\" is empty"},
        {R"({"id": "a", "format": "f", "statID": "s"})", "\"tiers\" is missing"},
        {R"({"id": "a", "format": "f", "statID": "s", "tiers": [{"requirement": 1, "reward": -3}]})",
         "\"reward\" is below 0"},
        {R"({"id": "a", "format": "f", "statID": "s", "tiers": [{"requirement": 1, "reward": 2.5}]})",
         "\"reward\" is not a whole number"},
        {R"({"id": "a", "format": "f", "statID": "s", "tiers": [{"requirement": 5, "reward": 1}, {"requirement": 5, "reward": 1}]})",
         "\"requirement\" is not above the tier before"},
        {R"({"id": "a", "format": "f", "statID": "s", "tiers": [{"reward": 1}]})", "\"requirement\" is missing"},
        {R"({"id": "good", "format": "f", "statID": "s", "tiers": [{"requirement": 1, "reward": 1}]})",
         "id \"good\" is used before"},
    };
    for (const Case& c : cases) {
        TuningFile file("Achievements",
                        testing_support::ParseJson("{\"achievements\": [" + good + ", " + c.entry + "]}"));
        EXPECT_TRUE(AchievementTuning::ReadAchievements(file).empty()) << c.entry;
        ASSERT_FALSE(file.Problems().empty()) << c.entry;
        // The first problem is the one compared, so a case fails if some other complaint is
        // reported ahead of the expected one.
        EXPECT_NE(file.Problems().front().find(c.problem), std::string::npos) << file.Problems().front();
    }
}

TEST_F(AchievementTuningTest, AStatisticsListWithAnEntryThatIsNoIdTracksNothing) {
    TuningFile good("Statistics", testing_support::ParseJson(R"({"tracked": ["merges", "gold"]})"));
    EXPECT_EQ(AchievementTuning::ReadTrackedStats(good), (std::vector<std::string>{"merges", "gold"}));
    // A number, an empty string and a missing list. In the first two, the valid "merges" is
    // dropped along with the bad entry.
    for (const char* text : {R"({"tracked": ["merges", 3]})", R"({"tracked": ["merges", ""]})", R"({})"}) {
        TuningFile file("Statistics", testing_support::ParseJson(text));
        EXPECT_TRUE(AchievementTuning::ReadTrackedStats(file).empty()) << text;
        EXPECT_TRUE(file.Refused()) << text;
    }
}

}  // namespace
