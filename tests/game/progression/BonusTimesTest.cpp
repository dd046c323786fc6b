/*
 * Checks the time arithmetic of timed bonuses against a fixed noon, so that expected results can
 * be written as plain dates. A stored end is accepted only if it lies no further ahead than the
 * bonus can last, and other text reads as already over. Stacked double income and the printed
 * remaining time are tested at their limits.
 */
#include "game/progression/BonusTimes.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

const DateTime Now{2024, 5, 1, 12, 0, 0};
const TimeSpan TenMinutes = TimeSpan::FromMinutes(10);

class BonusTimesTest : public testing_support::EngineTest {};

TEST_F(BonusTimesTest, StoredEndsReadBackOrCountAsLongPast) {
    struct Case {
        const char* text;
        DateTime expected;
        bool warned;
    };
    // An hour before Now is what ReadEnd gives for empty, unreadable or too distant ends, so the
    // bonus counts as over.
    const DateTime longPast = Now - TimeSpan::FromHours(1);
    const Case cases[] = {
        {"", longPast, false},
        {"2024:5:1:12:5:0", DateTime(2024, 5, 1, 12, 5, 0), false},
        {"2024:5:1:12:10:0", DateTime(2024, 5, 1, 12, 10, 0), false},  // the full length exactly
        {"2024:5:1:11:0:0", DateTime(2024, 5, 1, 11, 0, 0), false},    // ended long ago
        {"not a date", longPast, false},
        {"2024:5:1:12:10:1", longPast, true},  // the clock was moved back
        {"2031:1:1:0:0:0", longPast, true},    // years ahead
    };
    for (const Case& c : cases) {
        // Without clearing, a warning from an earlier case would still be found and spoil the next
        // one that expects none.
        engine::Log::ClearCaptured();
        EXPECT_EQ(BonusTimes::ReadEnd(c.text, Now, TenMinutes, "the fill cooldown"), c.expected) << c.text;
        EXPECT_EQ(engine::Log::AnyContaining("the fill cooldown lies further ahead"), c.warned) << c.text;
    }
    engine::Log::ClearCaptured();
    BonusTimes::ReadEnd("12:x", Now, TenMinutes, "the fill cooldown");
    EXPECT_TRUE(engine::Log::AnyContaining("Failed to load time!"));
}

TEST_F(BonusTimesTest, DoubleIncomeStacksFromTheLaterOfNowAndItsEnd) {
    const DateTime first = BonusTimes::StackedDoubleEnd(Now, Now - TimeSpan::FromHours(1), 15);
    EXPECT_EQ(first, Now + TimeSpan::FromMinutes(15));
    EXPECT_EQ(BonusTimes::StackedDoubleEnd(Now, first, 15), Now + TimeSpan::FromMinutes(30));
    // Grants without end stay bounded, so a stored end never runs for years.
    DateTime end = first;
    // Uncapped, the first 15 minutes and ten more grants would reach 165 minutes, so the equality
    // below needs the cap.
    for (int i = 0; i < 10; ++i) end = BonusTimes::StackedDoubleEnd(Now, end, 15);
    EXPECT_EQ(end, Now + TimeSpan::FromMinutes(BonusTimes::MaxDoubleMinutes));
}

TEST_F(BonusTimesTest, RemainingTimeShowsMinutesAndSecondsWithoutHours) {
    EXPECT_EQ(BonusTimes::Remaining(TimeSpan::FromMinutes(10)), "10:00");
    EXPECT_EQ(BonusTimes::Remaining(TimeSpan(1, 5, 0)), "05:00");
    // Part seconds are cut off, not rounded, and a negative span shows as zero.
    EXPECT_EQ(BonusTimes::Remaining(TimeSpan::FromSeconds(59.9)), "00:59");
    EXPECT_EQ(BonusTimes::Remaining(TimeSpan::FromSeconds(-3)), "00:00");
}

}  // namespace
