#include "framework/general/DateRange.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/time/FakeClock.h"

namespace {

using engine::DateTime;
using Vorn::General::DateRange;

struct RangeCase {
    DateTime query;
    bool within, before, after;
};

TEST(DateRangeTest, BoundsAreWithinTheRange) {
    engine::Runtime runtime;
    const DateRange range(DateTime(2024, 3, 1), DateTime(2024, 3, 31, 23, 59, 59));
    const RangeCase cases[] = {
        {DateTime(2024, 3, 1), true, false, false},
        {DateTime(2024, 3, 31, 23, 59, 59), true, false, false},
        {DateTime(2024, 3, 15, 12, 0, 0), true, false, false},
        {DateTime(2024, 3, 1).AddTicks(-1), false, true, false},
        {DateTime(2024, 3, 31, 23, 59, 59).AddTicks(1), false, false, true},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.query.ToString());
        EXPECT_EQ(range.IsWithinDateRange(c.query), c.within);
        EXPECT_EQ(range.IsBeforeDateRange(c.query), c.before);
        EXPECT_EQ(range.IsAfterDateRange(c.query), c.after);
    }
}

TEST(DateRangeTest, QueriesDefaultToUtcNow) {
    engine::Runtime runtime;
    engine::FakeClock::Install(DateTime(2024, 3, 10, 14, 0, 0), engine::TimeSpan(2, 0, 0));  // UTC 12:00
    const DateRange morning(DateTime(2024, 3, 10, 11, 0, 0), DateTime(2024, 3, 10, 12, 0, 0));
    EXPECT_TRUE(morning.IsWithinDateRange());
    const DateRange afternoon(DateTime(2024, 3, 10, 12, 30, 0), DateTime(2024, 3, 10, 14, 0, 0));
    EXPECT_TRUE(afternoon.IsBeforeDateRange());
}

// A form that keeps its bounds elsewhere answers through its own From and To.
class ShiftedRange : public DateRange {
public:
    using DateRange::DateRange;
    DateTime From() const override { return dateFrom.AddDays(1); }
    DateTime To() const override { return dateTo.AddDays(1); }
};

TEST(DateRangeTest, QueriesReadTheBoundsThroughTheOverridableProperties) {
    engine::Runtime runtime;
    const ShiftedRange range(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    EXPECT_TRUE(range.IsBeforeDateRange(DateTime(2024, 1, 1, 12, 0, 0)));
    EXPECT_TRUE(range.IsWithinDateRange(DateTime(2024, 1, 3)));
}

}  // namespace
