/*
 * Checks the names and descriptions that the rune manager builds for a rune effect and tier. Both
 * come from the manager of the running scene, so a case in another language sets the device
 * language and restarts before it reads a name. Descriptions also depend on the rune table, which
 * one test replaces with a small one of its own.
 */
#include <gtest/gtest.h>

#include "game/progression/RuneManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class RuneManagerTextsTest : public GameSceneTest {
protected:
    static RuneManager& Runes() { return *RuneManager::Instance(); }
};

TEST_F(RuneManagerTextsTest, TheNameIsTheTierWordAndTheRuneNameInUpperCase) {
    struct Case {
        engine::SystemLanguage language;
        RuneEffect effect;
        Tier tier;
        const char* name;
    };
    for (const Case& c :
         {Case{engine::SystemLanguage::English, RuneEffect::Earnings, Tier::Rare, "Rare EARNINGS"},
          Case{engine::SystemLanguage::German, RuneEffect::Fortune, Tier::Legendary, "GLÜCK (Legendär)"},
          Case{engine::SystemLanguage::Russian, RuneEffect::Haste, Tier::Epic, "СПЕШКА (Эпическая)"},
          Case{engine::SystemLanguage::French, RuneEffect::Haste, Tier::Common, "HÂTE (Commune)"}}) {
        // The language is set ahead of the restart, so that the new scene starts with it.
        deviceLanguage = c.language;
        Restart();
        EXPECT_EQ(Runes().GetFormattedName(c.effect, c.tier), c.name);
    }
}

TEST_F(RuneManagerTextsTest, TheDescriptionHoldsTheTiersMagnitudeOrAGivenOne) {
    // The table has magnitudes for two tiers only. Uncommon, the second tier, reads 25; Legendary
    // lies past the end and reads 0.
    Runes().allRunes = {{RuneEffect::Earnings, "s", "b", {10, 25}, "rune_earnings", "", "rune_earnings_desc"}};
    Runes().BuildTemplates();
    EXPECT_EQ(Runes().GetDescription(RuneEffect::Earnings, Tier::Uncommon), "+25% income for this slot");
    EXPECT_EQ(Runes().GetDescription(RuneEffect::Earnings, Tier::Legendary), "+0% income for this slot");
    EXPECT_EQ(Runes().GetDescription(RuneEffect::Earnings, 12.5f), "+12.5% income for this slot");
    // Haste has no entry in the replaced table, so there is no template to fill.
    EXPECT_EQ(Runes().GetDescription(RuneEffect::Haste, Tier::Common), "Not Localised");
}

TEST_F(RuneManagerTextsTest, EveryShippedRuneTextIsInTheSheet) {
    for (RuneEffect effect : {RuneEffect::Earnings, RuneEffect::Haste, RuneEffect::Fortune}) {
        EXPECT_EQ(Runes().GetFormattedName(effect, Tier::Common).find("Not Localised"), std::string::npos);
        EXPECT_EQ(Runes().GetDescription(effect, Tier::Common).find("Not Localised"), std::string::npos);
    }
}

}  // namespace
