/*
 * Checks how a shop's board, slot levels, runes, leave time and locked slots become separate texts
 * told apart by a suffix. ShopRecords reaches its storage through a reading and a writing
 * callback, which StoredShop backs with a map. The tests compare the written texts, read them
 * back, and carry them into a second shop to imitate a new run.
 */
#include "game/board/ShopRecords.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The records of one shop over texts kept in a map, by suffix.
struct StoredShop {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    // Both callbacks hold the address of this StoredShop, so a copy would still read and write the
    // texts of the first one. A missing suffix reads as empty text.
    ShopRecords records{[this](std::string_view suffix) {
                            const auto found = texts.find(suffix);
                            return found == texts.end() ? std::string() : found->second;
                        },
                        [this](std::string_view suffix, std::string_view text) { texts[std::string(suffix)] = text; }};
};

TEST(ShopRecordsTest, EachRecordIsWrittenUnderItsSuffix) {
    StoredShop shop;
    shop.records.SaveBoard({3, -1, 0});
    shop.records.SaveSlotLevels({0, 2, 1});
    shop.records.SaveRunes({{1, "0|2##"}});
    shop.records.StampLeave("2024:3:5:7:8:9");
    shop.records.Lock(4, true);
    shop.records.SaveLockedSlots();
    // Comparing the whole map also proves that no further suffix was written. The board text sits
    // under the empty suffix.
    const std::map<std::string, std::string, std::less<>> expected = {
        {"", BoardRecords::JoinBoard({3, -1, 0})},           {"SlotLvls", BoardRecords::JoinSlotLevels({0, 2, 1})},
        {"Runes", BoardRecords::JoinRunes({{1, "0|2##"}})},  {"Left", "2024:3:5:7:8:9"},
        {"LockedSlots", BoardRecords::JoinLockedSlots({4})},
    };
    EXPECT_EQ(shop.texts, expected);
}

TEST(ShopRecordsTest, RecordsReadBackAsTheyWereSaved) {
    StoredShop shop;
    EXPECT_FALSE(shop.records.Board(3));
    shop.records.SaveBoard({3, -1, 0});
    shop.records.SaveSlotLevels({0, 2, 1});
    shop.records.SaveRunes({{1, "0|2##"}});
    // The -1 that was saved for an empty slot comes back as nullopt, while 0 stays a real item
    // index.
    EXPECT_EQ(shop.records.Board(3), (std::vector<std::optional<int>>{3, std::nullopt, 0}));
    EXPECT_EQ(shop.records.SlotLevels(3), (std::vector<int>{0, 2, 1}));
    const auto runes = shop.records.Runes(3);
    ASSERT_EQ(runes.size(), 1u);
    EXPECT_EQ(runes[0].slot, 1);
    EXPECT_EQ(runes[0].sockets, "0|2##");
}

TEST(ShopRecordsTest, LockedSlotsFollowLocksAndLoads) {
    const struct {
        const char* name;
        std::vector<std::pair<int, bool>> locks;
        std::vector<int> locked;
    } cases[] = {
        {"none", {}, {}},
        {"twice the same", {{2, true}, {2, true}}, {2}},
        {"unlocked again", {{2, true}, {5, true}, {2, false}}, {5}},
        {"unlocking a free slot", {{1, false}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredShop shop;
        for (const auto& [index, locked] : c.locks) shop.records.Lock(index, locked);
        shop.records.SaveLockedSlots();
        StoredShop reloaded;
        // The texts alone are copied, so the second shop can know the locks from LoadLockedSlots
        // and from nowhere else.
        reloaded.texts = shop.texts;
        reloaded.records.LoadLockedSlots();
        for (int index = 0; index < 6; ++index) {
            const bool expected = std::find(c.locked.begin(), c.locked.end(), index) != c.locked.end();
            EXPECT_EQ(shop.records.IsLocked(index), expected) << index;
            EXPECT_EQ(reloaded.records.IsLocked(index), expected) << index;
        }
    }
}

}  // namespace
