/*
 * Checks that one data folder admits one lock holder at a time, and that the destructor gives the
 * folder back.
 */
#include "app/core/DataFolderLock.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace {

TEST(DataFolderLockTest, ASecondPlayerOnTheFolderIsRefusedUntilTheFirstEnds) {
    testing_support::TemporaryFolder folder;
    const auto data = folder.Path() / "data";
    {
        app::DataFolderLock first;
        ASSERT_TRUE(first.Acquire(data)) << first.Error();
        app::DataFolderLock second;
        EXPECT_FALSE(second.Acquire(data));
        EXPECT_EQ(second.Error(), "another player is already running on the data folder " + data.string());
    }
    // The first holder ended with the block above, so a new lock on the same path succeeds.
    app::DataFolderLock after;
    EXPECT_TRUE(after.Acquire(data)) << after.Error();
}

}  // namespace
