#include "app/core/BalanceBot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A short game: sessions of four minutes, each followed by three minutes away (long enough for
// the away screen).
app::BalanceBot::Pace ShortSessions() {
    app::BalanceBot::Pace pace;
    pace.sessionSeconds = 4 * 60;
    pace.absenceSeconds = 3 * 60;
    return pace;
}

TEST(BalanceBotTest, TheBotMergesUpgradesAndCollectsTheAwayOfferOfTheShippedGame) {
    app::BalanceBot bot(ShortSessions());
    ASSERT_TRUE(bot.Play(10 * 60));
    EXPECT_GE(bot.Seconds(), 10 * 60);
    EXPECT_FALSE(bot.Prestiged());
    EXPECT_GE(bot.SecondsTo(app::BalanceBot::FirstUpgrade), 0);
    EXPECT_GE(bot.AwayOffersCollected(), 1);
    // Every level up to the fifth was made, one after the other.
    double previous = 0;
    for (int level = 0; level <= 5; ++level) {
        const double at = bot.SecondsTo(app::BalanceBot::ItemLevelMilestone("weaponDravo", level));
        ASSERT_GE(at, previous) << "level " << level;
        previous = at;
    }
    const auto& milestones = bot.Milestones();
    EXPECT_TRUE(std::is_sorted(milestones.begin(), milestones.end(),
                               [](const auto& a, const auto& b) { return a.seconds < b.seconds; }));
    EXPECT_TRUE(bot.Errors().empty()) << bot.Errors().front();
}

}  // namespace
