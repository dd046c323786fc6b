// The vault's arithmetic: the cap table, the split of found gems, the stored cooldown and the
// evening reminder's time.
#include "game/progression/VaultRules.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/board/BoardRecords.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr int Largest = std::numeric_limits<int>::max();

TEST(VaultRulesTest, TheCapDoublesWithEveryClaimAndHoldsAtTheLargestInt) {
    struct Case {
        int base, claims, cap;
    };
    // 30 << 26 is 2013265920 and still fits; one more doubling would be 4026531840, so the cap
    // holds at the largest int. A base of 0 stays 0 even after a billion claims, a count far
    // beyond the width of a shift.
    const Case cases[] = {
        {30, 0, 30},         {30, 1, 60},      {30, 2, 120},     {30, 26, 30 << 26},    {30, 27, Largest},
        {30, 1000, Largest}, {1, 30, 1 << 30}, {1, 31, Largest}, {Largest, 1, Largest}, {0, 1000000000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VaultRules::DailyCap(c.base, c.claims), c.cap) << c.base << " after " << c.claims << " claims";
}

TEST(VaultRulesTest, FoundGemsFillTodayUpToTheCapAndTheRestGoesIntoTheVault) {
    struct Case {
        int earned, count, cap, toWallet, toVault, earnedAfter;
    };
    // The room left today is cap minus earned: 30 - 28 = 2 go to the wallet and the other 3 to the
    // vault. With 40 already earned the room is 0, not -10, and the day's count comes back as the
    // cap. In the last case, adding earned and count first would overflow.
    const Case cases[] = {
        {28, 5, 30, 2, 3, 30}, {0, 5, 30, 5, 0, 5},   {30, 1, 30, 0, 1, 30},
        {25, 5, 30, 5, 0, 30}, {40, 2, 30, 0, 2, 30}, {Largest - 1, 5, Largest, 1, 4, Largest},
    };
    for (const Case& c : cases) {
        const VaultRules::Split split = VaultRules::SplitGems(c.earned, c.count, c.cap);
        EXPECT_EQ(split.toWallet, c.toWallet) << c.earned << " + " << c.count;
        EXPECT_EQ(split.toVault, c.toVault) << c.earned << " + " << c.count;
        EXPECT_EQ(split.earnedToday, c.earnedAfter) << c.earned << " + " << c.count;
    }
}

class VaultCooldownTest : public testing_support::EngineTest {
protected:
    const DateTime now{2024, 3, 10, 12, 0, 0};
    // The end reported for unusable input, one hour back, so the cooldown counts as over. It is
    // computed from now and must stay declared after it, since members are initialised in
    // declaration order.
    const DateTime expired = now - TimeSpan::FromHours(1);
};

TEST_F(VaultCooldownTest, AStoredEndThatDoesNotParseOrLiesTooFarAheadCountsAsOver) {
    struct Case {
        std::string stored;
        DateTime end;
    };
    // Of these ends, 15 minutes ahead is the furthest accepted; at 16 it counts as expired. An end
    // in the past is returned as stored, three days back here, not replaced.
    const Case cases[] = {
        {"", expired},
        {"not a date", expired},
        {BoardRecords::SaveDateTime(now + TimeSpan::FromMinutes(10)), now + TimeSpan::FromMinutes(10)},
        {BoardRecords::SaveDateTime(now + TimeSpan::FromMinutes(15)), now + TimeSpan::FromMinutes(15)},
        {BoardRecords::SaveDateTime(now + TimeSpan::FromMinutes(16)), expired},
        {BoardRecords::SaveDateTime(now - TimeSpan::FromDays(3)), now - TimeSpan::FromDays(3)},
    };
    for (const Case& c : cases) EXPECT_EQ(VaultRules::CooldownEnd(c.stored, now), c.end) << "\"" << c.stored << "\"";
    EXPECT_TRUE(LogContains("Failed to load time!"));
    EXPECT_TRUE(LogContains("ends later than a whole cooldown from now"));
}

TEST(VaultRulesTest, TheReminderComesAtSevenTonightOrTomorrowEvening) {
    struct Case {
        int hour, minute;
        bool capReached;
        int day;  // of March 2024
    };
    // Tonight is given up an hour early: 17:59 still gets 19:00 today, while 18:00 gets tomorrow.
    // A reached cap moves the reminder to tomorrow even at 10:00.
    const Case cases[] = {
        {10, 0, false, 10}, {18, 30, false, 11}, {17, 59, false, 10},
        {18, 0, false, 11}, {10, 0, true, 11},   {23, 59, false, 11},
    };
    for (const Case& c : cases) {
        const DateTime now(2024, 3, 10, c.hour, c.minute, 0);
        EXPECT_EQ(VaultRules::ReminderTime(now, c.capReached), DateTime(2024, 3, c.day, 19, 0, 0))
            << c.hour << ":" << c.minute << (c.capReached ? " at the cap" : "");
    }
}

}  // namespace
