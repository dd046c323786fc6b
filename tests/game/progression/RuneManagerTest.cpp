/*
 * Checks the rune templates behind a rune's magnitude, symbol and background: the shipped table, a
 * list set by hand, and tables that must be refused. A refused table yields no templates, and
 * lookups without a template answer with 0 or an empty text instead of failing.
 */
#include "game/progression/RuneManager.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "game/core/TuningFile.h"
#include "support/JsonText.h"
#include "support/OneComponentTest.h"
#include "support/TemporaryFolder.h"

namespace {

class RuneManagerTest : public testing_support::OneComponentTest<RuneManager> {
protected:
    // The templates load as the manager starts, so a test that swaps the program folder must do so
    // before calling this.
    RuneManager* MakeManager() { return LoadWithOne("Runes"); }
};

TEST_F(RuneManagerTest, MagnitudesComeFromTheShippedTableAndGrowWithTheTier) {
    RuneManager* runes = MakeManager();
    EXPECT_EQ(RuneManager::Instance(), runes);
    for (RuneEffect effect : {RuneEffect::Earnings, RuneEffect::Haste, RuneEffect::Fortune}) {
        // Starting from 0 makes the first comparison demand a positive Common magnitude; after
        // that each tier must beat the one below.
        float below = 0.0f;
        for (int tier = 0; tier < 5; ++tier) {
            const float magnitude = runes->GetMagnitude(effect, static_cast<Tier>(tier));
            EXPECT_GT(magnitude, below);
            below = magnitude;
        }
        EXPECT_FALSE(runes->GetSymbol(effect).empty());
        EXPECT_FALSE(runes->GetBackground(effect).empty());
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RuneManagerTest, ATierPastTheTableOrAnEffectWithoutTemplateIsWorthNothing) {
    RuneManager* runes = MakeManager();
    // Haste has two magnitudes, so Uncommon is the last tier with a value, and Rare and -1 fall
    // outside the list. Earnings has no template at all.
    runes->allRunes = {{RuneEffect::Haste, "h", "hb", {5, 10}, "n", "", "d"},
                       {RuneEffect::Haste, "later", "", {99}, "", "", ""}};
    // Lookups use what is built here, so it must run again after allRunes changes.
    runes->BuildTemplates();
    EXPECT_EQ(runes->GetMagnitude(RuneEffect::Haste, Tier::Uncommon), 10.0f);
    EXPECT_EQ(runes->GetMagnitude(RuneEffect::Haste, Tier::Rare), 0.0f);
    EXPECT_EQ(runes->GetMagnitude(RuneEffect::Haste, static_cast<Tier>(-1)), 0.0f);
    EXPECT_EQ(runes->GetSymbol(RuneEffect::Haste), "h");  // the first template of an effect wins
    EXPECT_EQ(runes->GetMagnitude(RuneEffect::Earnings, Tier::Common), 0.0f);
    EXPECT_EQ(runes->GetSymbol(RuneEffect::Earnings), "");
}

TEST_F(RuneManagerTest, ARefusedTableLeavesEveryRuneAtZero) {
    testing_support::TemporaryFolder program;
    engine::DataFolders::SetProgram(program.Path());
    ASSERT_TRUE(engine::WriteFileAtomically(program.Path() / "assets/Tuning/Runes.json", R"({"runes": [
        {"runeEffect": "Earnings", "symbol": "s", "background": "b", "name": "n", "localisedID": "d",
         "effectMagnitudes": [10, "lots"]}]})"));
    RuneManager* runes = MakeManager();
    // The 10 for Common is valid by itself, but the text beside it refuses the whole table.
    EXPECT_EQ(runes->GetMagnitude(RuneEffect::Earnings, Tier::Common), 0.0f);
    EXPECT_TRUE(LogContains("Tuning/Runes.json: runes[0]: \"effectMagnitudes\" holds something that is not a number"));
    EXPECT_TRUE(LogContains("every rune is worth 0"));
}

TEST_F(RuneManagerTest, AMagnitudePastAFloatsRangeRefusesTheTable) {
    // 1e39 is a valid double but lies past the largest float, about 3.4e38, so it is refused with
    // the same message as a value that is no number.
    TuningFile file("Runes", testing_support::ParseJson(R"({"runes": [
        {"runeEffect": "Earnings", "symbol": "s", "background": "b", "name": "n", "localisedID": "d",
         "effectMagnitudes": [10, 1e39]}]})"));
    EXPECT_TRUE(RuneManager::ReadTemplates(file).empty());
    EXPECT_TRUE(LogContains("Tuning/Runes.json: runes[0]: \"effectMagnitudes\" holds something that is not a number"));
}

}  // namespace
