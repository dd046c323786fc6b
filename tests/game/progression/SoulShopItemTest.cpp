/*
 * Checks the arithmetic of a single shop item, meaning its modifier by level and its highest
 * level, and then the texts that show such values to the player. The item tests need no engine,
 * while the text tests run inside the engine fixture because they depend on the number culture and
 * the log.
 */
#include "game/progression/SoulShopItem.h"

#include <gtest/gtest.h>

#include "engine/locale/NumberCulture.h"
#include "game/progression/SoulGemTexts.h"
#include "support/EngineTest.h"

namespace {

SoulShopItem ThreeLevels() {
    SoulShopItem item;
    item.tierModifiers = {0.1f, 0.2f, 0.3f};
    return item;
}

// The level is clamped to the table: with three modifiers, 40 reads the one at index 2 and -1 the
// one at index 0.
TEST(SoulShopItemTest, TheModifierOfALevelIsTheLastBeyondTheTableAndTheFirstBelowIt) {
    const SoulShopItem item = ThreeLevels();
    const struct {
        int tier;
        float modifier;
    } cases[] = {{0, 0.1f}, {2, 0.3f}, {3, 0.3f}, {40, 0.3f}, {-1, 0.1f}};
    for (auto c : cases) EXPECT_EQ(item.GetEffectAtTier(c.tier), c.modifier) << c.tier;
}

TEST(SoulShopItemTest, ThreeModifiersMakeLevelTwoTheMaximum) {
    SoulShopItem item = ThreeLevels();
    EXPECT_EQ(item.MaxLevel(), 2);
    for (int level : {0, 1, 2, 3}) {
        item.currentLevel = level;
        EXPECT_EQ(item.IsMaxLevel(), level >= 2) << level;
    }
}

// An empty table must be handled before any clamping, as it has no first or last entry to fall
// back on.
TEST(SoulShopItemTest, AnItemWithoutModifiersIsAtItsMaximumAndWorthNothing) {
    const SoulShopItem item;
    EXPECT_TRUE(item.IsMaxLevel());
    EXPECT_EQ(item.GetEffectAtTier(0), 0);
}

class SoulGemTextsTest : public testing_support::EngineTest {
protected:
    // The number culture is shared state, so the decimal comma of one test is undone here before
    // the next one runs.
    ~SoulGemTextsTest() override { engine::NumberCulture::Set(".", ","); }
};

TEST_F(SoulGemTextsTest, AShownModifierReadsAsTheFloatTheTuningMeant) {
    const struct {
        float value;
        // In float arithmetic 0.3f * 100 comes to about 30.000002, yet the player has to read 30.
        const char* text;
    } cases[] = {{0.3f * 100, "30"}, {0.05f * 100, "5"}, {0.75f * 100, "75"},
                 {240, "240"},       {1.5f, "1.5"},      {0.1f, "0.1"}};
    for (auto c : cases) EXPECT_EQ(SoulGemTexts::FloatText(c.value), c.text) << c.value;
}

TEST_F(SoulGemTextsTest, AShownModifierUsesTheDevicesDecimalSeparator) {
    engine::NumberCulture::Set(",", ".");
    EXPECT_EQ(SoulGemTexts::FloatText(1.5f), "1,5");
}

TEST_F(SoulGemTextsTest, WithoutTextsTheScreensReadNotLocalisedAndSayItOnce) {
    EXPECT_EQ(SoulGemTexts::Localised("w_max"), "Not Localised");
    EXPECT_EQ(SoulGemTexts::Formatted("reset_confirm", "3"), "Not Localised");
    // Two lookups fail but the warning appears once, so a screen full of texts does not flood the
    // log.
    EXPECT_EQ(engine::Log::CountContaining("No LocalisationManager", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
