/*
 * Adds a thousand numbers to a record of size 4 and checks that, once filled, it holds between 4
 * and 8 entries.
 */
#include "engine/core/RecentRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentRecordTest, ARunOfAnyLengthKeepsItsLatestEntriesInOrderAndNoMore) {
    engine::RecentRecord<int, 4> record;
    for (int i = 0; i < 3; ++i) record.Add(i);
    EXPECT_EQ(record.Items(), (std::vector<int>{0, 1, 2}));
    for (int i = 3; i < 1000; ++i) {
        record.Add(i);
        ASSERT_LE(record.Items().size(), 8u);
        ASSERT_GE(record.Items().size(), 4u);
    }
    const std::vector<int>& kept = record.Items();
    // The last number added is 999, so if 6 are kept they must be 994 to 999.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], 1000 - static_cast<int>(kept.size()) + static_cast<int>(i));
}

}  // namespace
