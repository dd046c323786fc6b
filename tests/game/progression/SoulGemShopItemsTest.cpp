/*
 * Reads the soul-gem shop's items from tuning JSON and checks both the reader and the shipped
 * table. The first tests build a tuning file in memory from one well-formed item, whole or with a
 * single key spoilt. The last one loads the real items and holds them against the shop's price
 * list, so that modifiers and prices cannot drift apart.
 */
#include "game/progression/SoulGemShopItems.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/TuningFile.h"
#include "game/progression/SoulGemShop.h"
#include "support/EngineTest.h"

namespace {

using Json = TuningFile::Json;

Json OneItem(Json item) { return Json{{"items", Json::array({std::move(item)})}}; }

// A complete item apart from the display multiplier, which may be left out and then reads 1.
// Damaged cases start from it and overwrite one key, so that key alone explains the refusal.
Json GoodItem() {
    return Json{{"type", "OfflineForge"},
                {"title", "soul_offlineForge"},
                {"descriptionFormat", "soul_offlineForgeDesc"},
                {"tierModifiers", {0.05, 0.1}}};
}

class SoulGemShopItemsTest : public testing_support::EngineTest {};

TEST_F(SoulGemShopItemsTest, ReadsAnItemWithTheDisplayMultiplierLeftOut) {
    TuningFile file("SoulGemShop", OneItem(GoodItem()));
    const std::vector<SoulShopItem> items = SoulGemShopItems::Read(file);

    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].type, SoulUpgrade::OfflineForge);
    EXPECT_EQ(items[0].title, "soul_offlineForge");
    EXPECT_EQ(items[0].descriptionFormat, "soul_offlineForgeDesc");
    // The numbers are narrowed to float on reading, so they are compared with float literals; the
    // double 0.05 would not equal 0.05f.
    EXPECT_EQ(items[0].tierModifiers, (std::vector<float>{0.05f, 0.1f}));
    EXPECT_EQ(items[0].displayMultiplier, 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SoulGemShopItemsTest, ADamagedItemRefusesTheWholeTable) {
    const struct {
        const char* what;
        const char* key;
        Json value;
    } cases[] = {
        {"unknown upgrade", "type", "OfflineGems"},
        {"no modifiers", "tierModifiers", Json::array()},
        {"a negative modifier", "tierModifiers", {0.1, -0.2}},
        {"a modifier that is text", "tierModifiers", {0.1, "0.2"}},
        {"a modifier past a float's range", "tierModifiers", {0.1, 1e39}},
        {"a title that is no text", "title", 3},
    };
    for (const auto& c : cases) {
        Json item = GoodItem();
        item[c.key] = c.value;
        // The good item stands before the damaged one. An empty result therefore shows that the
        // items already read are dropped too.
        TuningFile file("SoulGemShop", Json{{"items", Json::array({GoodItem(), item})}});
        EXPECT_TRUE(SoulGemShopItems::Read(file).empty()) << c.what;
        EXPECT_TRUE(LogContains("the soul-gem shop sells nothing")) << c.what;
        // Without this, the log line of one case would satisfy the check of the next.
        engine::Log::ClearCaptured();
    }
}

// Level 0 is what a player who bought nothing gets: the board's own offline values, so that no
// offline merges happen; every other level is one price of the shop.
TEST_F(SoulGemShopItemsTest, TheShippedItemsSellEveryUpgradeFromTheBoardsOwnValues) {
    const std::vector<SoulShopItem> items = SoulGemShopItems::Load();
    ASSERT_EQ(items.size(), 3u);
    std::set<SoulUpgrade> types;
    for (const SoulShopItem& item : items) {
        types.insert(item.type);
        // The highest level is one less than the number of modifiers. Five prices therefore need
        // six modifiers: one for level 0 and one for each level bought.
        EXPECT_EQ(item.MaxLevel(), static_cast<int>(SoulGemShop::costs.size())) << item.title;
    }
    // Three items with three different types, so no upgrade is listed twice and each case below is
    // reached.
    EXPECT_EQ(types.size(), 3u);
    for (const SoulShopItem& item : items) {
        const float levelZero = item.GetEffectAtTier(0);
        switch (item.type) {
            case SoulUpgrade::AutoMerge:
                EXPECT_EQ(levelZero, 0);
                break;
            case SoulUpgrade::OfflineEarnings:
                EXPECT_EQ(levelZero, 0.1f);
                break;
            case SoulUpgrade::OfflineForge:
                EXPECT_EQ(levelZero, 0.05f);
                break;
        }
    }
}

}  // namespace
