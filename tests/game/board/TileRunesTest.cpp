/*
 * Checks the three rune sockets of a tile: setting and clearing them, their joined text, and the
 * shares that their effects add to income, spawn rate and double chance.
 */
#include "game/board/TileRunes.h"

#include <gtest/gtest.h>

namespace {

const Rune Earnings{RuneEffect::Earnings, Tier::Common};
const Rune Haste{RuneEffect::Haste, Tier::Common};
const Rune Fortune{RuneEffect::Fortune, Tier::Common};

TEST(TileRunesTest, SocketsOutsideTheThreeAreIgnored) {
    TileRunes runes;
    EXPECT_FALSE(runes.Any());
    // One index below and one above the valid range of 0 to 2; both calls must change nothing.
    runes.Set(-1, Haste);
    runes.Set(3, Haste);
    EXPECT_FALSE(runes.Any());
    runes.Set(1, Haste);
    EXPECT_TRUE(runes.Any());
    EXPECT_FALSE(runes.Get(0).has_value());
    EXPECT_EQ(runes.Get(1)->runeEffect, RuneEffect::Haste);
    EXPECT_FALSE(runes.Get(5).has_value());
    runes.Remove(1);
    EXPECT_FALSE(runes.Any());
}

TEST(TileRunesTest, TheTextHasOnePartPerSocketAndReadsBack) {
    TileRunes runes;
    // Three sockets need two separators, even when they are empty.
    EXPECT_EQ(runes.SaveText(), "##");
    runes.Set(0, Earnings);
    runes.Set(2, Fortune);
    const std::string text = runes.SaveText();
    // With effects 0 and 2 at tier 0 this is 0|0##2|0, where the empty middle part keeps Fortune
    // in socket 2.
    EXPECT_EQ(text, Earnings.SaveRune() + "##" + Fortune.SaveRune());
    TileRunes read;
    read.LoadText(text);
    EXPECT_EQ(read.SaveText(), text);
    // Loading replaces what was there, so empty text clears the sockets.
    read.LoadText("");
    EXPECT_FALSE(read.Any());
}

TEST(TileRunesTest, EachEffectAddsItsShare) {
    TileRunes runes;
    // Stands in for the magnitude lookup and answers in percent. The multipliers start at 1 and
    // become 1 + 10 / 100 = 1.1, while the chance starts at 0 and becomes 0.1.
    const auto tenPercent = [](const Rune&) { return 10.0f; };
    RuneShares none = runes.Shares(tenPercent);
    EXPECT_FLOAT_EQ(none.incomeMult, 1);
    EXPECT_FLOAT_EQ(none.spawnRate, 1);
    EXPECT_FLOAT_EQ(none.doubleChance, 0);
    runes.Set(0, Earnings);
    runes.Set(1, Haste);
    runes.Set(2, Fortune);
    const RuneShares shares = runes.Shares(tenPercent);
    EXPECT_FLOAT_EQ(shares.incomeMult, 1.1f);
    EXPECT_FLOAT_EQ(shares.spawnRate, 1.1f);
    EXPECT_FLOAT_EQ(shares.doubleChance, 0.1f);
}

}  // namespace
