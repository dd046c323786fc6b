// The gifts' and the vault's tuning: the shipped tables load, and a bad entry is refused with
// the file and the entry named.
#include "game/progression/GiftTuning.h"

#include <gtest/gtest.h>

#include "game/core/TuningFile.h"
#include "game/progression/VaultTuning.h"
#include "support/EngineTest.h"

namespace {

using Json = TuningFile::Json;

class GiftTuningTest : public testing_support::EngineTest {};

TEST_F(GiftTuningTest, TheShippedTablesLoad) {
    // A refused table is read as an empty list, so a non-empty one shows that the shipped entries
    // passed the checks.
    EXPECT_FALSE(GiftTuning::Load().empty());
    EXPECT_EQ(VaultTuning::LoadMaxDailyGems(), 30);
}

TEST_F(GiftTuningTest, AnUnknownGrantOrAnAmountBelowOneRefusesTheTable) {
    const Json good = {{"grant", "gems"}, {"amount", 3}, {"text", "gift_gems"}};
    const Json script = {{"grant", "runScript"}, {"amount", 3}, {"text", "gift_gems"}};
    const Json none = {{"grant", "gold"}, {"amount", 0}, {"text", "gift_gold"}};
    // Each gift pairs one good choice with one bad one, in opposite places. Both faults must be
    // logged, which shows that reading goes on after the first, and the good halves do not save
    // the table.
    TuningFile file("Gifts", Json{{"gifts", Json::array({Json{{"standard", good}, {"boost", script}},
                                                         Json{{"standard", none}, {"boost", good}}})}});
    EXPECT_TRUE(GiftTuning::Read(file).empty());
    EXPECT_TRUE(LogContains("Tuning/Gifts.json: gifts[0].boost: grant \"runScript\" is not a known value"));
    EXPECT_TRUE(LogContains("Tuning/Gifts.json: gifts[1].standard: \"amount\" must be at least 1"));
    EXPECT_TRUE(LogContains("no gift is offered until it is mended"));
}

TEST_F(GiftTuningTest, AVaultCapBelowOneIsRefused) {
    TuningFile file("Vault", Json{{"maxDailyGems", 0}});
    // A refused cap is nullopt, not 0, so a caller can tell a bad table from a number. Zero is the
    // nearest whole value below the limit.
    EXPECT_EQ(VaultTuning::ReadMaxDailyGems(file), std::nullopt);
    EXPECT_TRUE(LogContains("Tuning/Vault.json: maxDailyGems: must be at least 1"));
}

}  // namespace
