// The local notifications' definitions and copies, and what is scheduled.
#include "framework/notifications/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using Vorn::LocalNotifications::LocalNotificationManager;
using Vorn::LocalNotifications::LocalNotificationMeta;

class LocalNotificationManagerTest : public testing_support::EngineTest {
protected:
    // Definition i fires after i + 1 hours and is titled with i. The id read back is the
    // definition's place in the list and not the 99 passed here, which lets the tests look
    // definitions up by index.
    void Define(int count) {
        std::vector<LocalNotificationMeta> metas;
        for (int i = 0; i < count; ++i)
            metas.emplace_back(engine::TimeSpan::FromHours(i + 1), 99, "Title " + std::to_string(i), "Message");
        LocalNotificationManager::SetLocalNotificationMetas(metas);
    }
};

TEST_F(LocalNotificationManagerTest, CopiesTakeUniqueIdsAboveEveryDefinition) {
    Define(6);
    LocalNotificationMeta first, second, plain;
    ASSERT_TRUE(LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(4, first, true));
    ASSERT_TRUE(LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(4, second, true));
    ASSERT_TRUE(LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(2, plain, false));
    // Six definitions hold the ids 0 to 5, so unique ids begin at 6 and go up by one for each
    // request. The plain copy keeps id 2 and uses none up, which is why the next free id is 8.
    EXPECT_EQ(first.Id(), 6);
    EXPECT_EQ(second.Id(), 7);
    EXPECT_EQ(plain.Id(), 2);
    EXPECT_EQ(first.Title(), "Title 4");
    EXPECT_EQ(first.TimeSpanFromScheduled(), engine::TimeSpan::FromHours(5));
    EXPECT_EQ(LocalNotificationManager::GetUniqueIdForNotification(), 8);
}

TEST_F(LocalNotificationManagerTest, AMissingDefinitionIsLoggedAndGivesNoCopy) {
    LocalNotificationMeta copy;
    // Two different failures are told apart by their messages: first no definitions have been set
    // at all, then there are three, with ids 0 to 2, and id 4 is not among them.
    EXPECT_FALSE(LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(4, copy, true));
    EXPECT_TRUE(LogContains(LocalNotificationManager::NoDataAssetErrorMessage));
    Define(3);
    EXPECT_FALSE(LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(4, copy, true));
    EXPECT_TRUE(LogContains("Could not find notification meta in the LocalNotificationDataAsset with id: 4"));
}

TEST_F(LocalNotificationManagerTest, ScheduledNotificationsAreKeptInOrderUntilCancelled) {
    Define(2);
    LocalNotificationMeta copy;
    ASSERT_TRUE(LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(1, copy, true));
    copy.SetTimeSpanFromScheduled(engine::TimeSpan::FromMilliseconds(90500));
    LocalNotificationManager::ScheduleNotification(copy);
    ASSERT_EQ(LocalNotificationManager::Scheduled().size(), 1u);
    // The delay is held in whole seconds by the time it is read from the list: 90500 milliseconds
    // come back as 90 seconds.
    EXPECT_EQ(LocalNotificationManager::Scheduled()[0].TimeSpanFromScheduled(), engine::TimeSpan::FromSeconds(90));
    LocalNotificationManager::CancelAllNotifications();
    EXPECT_TRUE(LocalNotificationManager::Scheduled().empty());
}

}  // namespace
