/*
 * Tests how a boost's variants are drawn by weight and how the boost table is read from its tuning
 * file. The draw tests use a small hand-made template with scripted floats, so each weight
 * boundary can be hit exactly. The table tests start from a valid document, spoil one thing in it
 * and compare the first problem reported. A single bad entry refuses the whole table, so no boosts
 * are offered at all.
 */
#include "game/progression/BoostTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/core/TuningFile.h"
#include "support/EngineTest.h"

namespace {

using Json = TuningFile::Json;

class BoostTemplateTest : public testing_support::EngineTest {
protected:
    // Weights 1, 3 and 6 of magnitudes 2, 3 and 4.
    static BoostTemplate Weighted() {
        BoostTemplate boost;
        boost.boostType = BoostType::Income;
        // Each entry is a weight followed by magnitude and seconds. The weights add up to 10, the
        // end of the range the draws below are taken from.
        boost.boostConfigs = {{1, {2, 10}}, {3, {3, 20}}, {6, {4, 30}}};
        boost.superchargeConfig = {10, 60};
        return boost;
    }

    static Json Entry(const char* type) {
        // A complete, valid entry, so a case that changes one field gets a problem from that field
        // alone.
        return Json{{"type", type},
                    {"icon", "icon"},
                    {"colour", {1, 0.5, 0}},
                    {"variants", Json::array({{{"probability", 1}, {"magnitude", 2}, {"time", 30}}})},
                    {"supercharge", {{"magnitude", 5}, {"time", 60}}}};
    }
    static Json Table() {
        return Json{{"boosts", Json::array({Entry("Level"), Entry("Speed"), Entry("Income"), Entry("Merge")})}};
    }
    // The document is taken by value and moved into the file object. ReadTemplates records what it
    // finds there, which is why the problems are read after it.
    static std::vector<std::string> ProblemsOf(Json document) {
        TuningFile file("Boosts", std::move(document));
        BoostTemplate::ReadTemplates(file);
        return file.Problems();
    }
};

// The draw falls through the running sum of the weights: [0, 1] first, (1, 4] second, (4, 10] third.
TEST_F(BoostTemplateTest, AVariantIsChosenByItsWeight) {
    const BoostTemplate boost = Weighted();
    // A draw equal to a running sum still belongs to the lower variant: 1 gives magnitude 2, while
    // 1.01 gives 3.
    const std::pair<float, float> cases[] = {{0, 2}, {1, 2}, {1.01f, 3}, {4, 3}, {4.5f, 4}, {10, 4}};
    for (const auto& [draw, magnitude] : cases) {
        engine::Random::QueueFloats({draw});
        EXPECT_EQ(boost.GetRandomTemplate().magnitude, magnitude) << draw;
    }
    EXPECT_FALSE(LogContains("Failed to choose boost tier"));
}

TEST_F(BoostTemplateTest, ADrawPastTheLastWeightGivesTheFirstVariantWithALogLine) {
    // 10.5 exceeds the weight total of 10, so no variant matches and the first one is used.
    engine::Random::QueueFloats({10.5f});
    EXPECT_EQ(Weighted().GetRandomTemplate().magnitude, 2);
    EXPECT_TRUE(LogContains("Failed to choose boost tier"));
}

TEST_F(BoostTemplateTest, TheSuperFormIsTheSuperchargeConfiguration) {
    // No float is queued, since the super form is fixed and does not depend on the weights.
    const Boost super = Weighted().GetBoost(true);
    EXPECT_TRUE(super.superCharged);
    EXPECT_EQ(super.boostType, BoostType::Income);
    EXPECT_EQ(super.boostData.magnitude, 10);
    EXPECT_EQ(super.boostData.time, 60);
    // 5 lies above the running sum 4 and not above 10, so the third variant with magnitude 4 is
    // chosen.
    engine::Random::QueueFloats({5});
    const Boost plain = Weighted().GetBoost(false);
    EXPECT_FALSE(plain.superCharged);
    EXPECT_EQ(plain.boostData.magnitude, 4);
}

TEST_F(BoostTemplateTest, TheShippedTableHasOneBoostOfEachType) {
    // Named without a document, so the game's own table is read instead of one made here.
    TuningFile file("Boosts");
    const std::vector<BoostTemplate> templates = BoostTemplate::ReadTemplates(file);
    EXPECT_TRUE(file.Problems().empty()) << (file.Problems().empty() ? "" : file.Problems().front());
    ASSERT_EQ(templates.size(), 4u);
    // Each template's position must equal the value of its type, so the order is checked along
    // with completeness.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(templates[i].boostType, static_cast<BoostType>(i));
}

TEST_F(BoostTemplateTest, ATableWithAnyBadEntryIsRefusedNamingFileAndEntry) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"unknown type", [](Json& t) { t["boosts"][1]["type"] = "Luck"; },
         "Tuning/Boosts.json: boosts[1]: type \"Luck\" is not a known value"},
        {"repeated type", [](Json& t) { t["boosts"][3]["type"] = "Level"; },
         "Tuning/Boosts.json: boosts[3]: type \"Level\" is taken"},
        {"zero weight", [](Json& t) { t["boosts"][0]["variants"][0]["probability"] = 0; },
         "Tuning/Boosts.json: boosts[0].variants[0]: probability must be above 0"},
        {"weak magnitude", [](Json& t) { t["boosts"][2]["variants"][0]["magnitude"] = 0.5; },
         "Tuning/Boosts.json: boosts[2].variants[0]: magnitude must be from 1 to 1000"},
        {"endless boost", [](Json& t) { t["boosts"][2]["supercharge"]["time"] = 1e6; },
         "Tuning/Boosts.json: boosts[2].supercharge: time must be above 0 and at most 3600 seconds"},
        {"no variants", [](Json& t) { t["boosts"][0]["variants"] = Json::array(); },
         "Tuning/Boosts.json: boosts[0]: variants must hold at least one variant"},
        {"no supercharge", [](Json& t) { t["boosts"][0].erase("supercharge"); },
         "Tuning/Boosts.json: boosts[0]: supercharge is missing"},
        {"a type left out", [](Json& t) { t["boosts"].erase(3); },
         "Tuning/Boosts.json: boosts: must hold one boost of each type (4)"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the damage of one does not carry over to the next.
        Json table = Table();
        c.spoil(table);
        const std::vector<std::string> problems = ProblemsOf(table);
        // Stops the test on an empty list, because front() below needs an element.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems.front(), c.problem) << c.what;
    }
    // Only the first of four entries is wrong, yet not one template comes back.
    TuningFile file("Boosts", [] {
        Json t = Table();
        t["boosts"][0]["type"] = "Luck";
        return t;
    }());
    EXPECT_TRUE(BoostTemplate::ReadTemplates(file).empty());
    EXPECT_TRUE(LogContains("no boosts are offered until it is mended"));
}

}  // namespace
