// The one-time notifications: once in the player's life on the bar, kept across restarts until
// cleared, and unknown ids ignored.
#include "game/screens/InGameNotifications.h"

#include <gtest/gtest.h>

#include "framework/save/SaveValueKinds.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

class InGameNotificationsTest : public testing_support::GameSceneTest {
protected:
    // Restart does not run this constructor again, so a test that restarts has to step these two
    // frames itself.
    InGameNotificationsTest() { StepFrames(2); }
    InGameNotifications& Notifications() const { return *InGameNotifications::Instance(); }
};

TEST_F(InGameNotificationsTest, ANotificationGoesOnTheBarOnceInThePlayersLife) {
    Notifications().AddNotificationToBar("vault");
    Notifications().AddNotificationToBar("vault");
    Notifications().AddNotificationToBar("unknown");
    EXPECT_TRUE(Notifications().IsOnBar("vault"));
    EXPECT_FALSE(Notifications().HasShownNotification("unknown"));
    // The stored value can be absent, so it is tested before it is dereferenced. "vault" appears
    // once although it was added twice, and the unknown id was not stored.
    EXPECT_EQ(Notifications().saveNotificationBar->Value() ? *Notifications().saveNotificationBar->Value() : "",
              "vault");
    Notifications().ClearNotification("vault");
    EXPECT_TRUE(Notifications().HasClearedNotification("vault"));
    // Clearing does not make the id new again: it stays used, and this call leaves the bar as it
    // is.
    Notifications().AddNotificationToBar("vault");
    EXPECT_FALSE(Notifications().IsOnBar("vault"));
    // Asked() keeps each request in call order, including the repeated and unknown ones that
    // changed nothing.
    EXPECT_EQ(Notifications().Asked(), (std::vector<std::string>{"vault", "vault", "unknown", "vault"}));
}

TEST_F(InGameNotificationsTest, TheBarAndTheUsedIdsSurviveARestart) {
    Notifications().AddNotificationToBar("feedback");
    Notifications().AddNotificationToBar("vault");
    Notifications().ClearNotification("feedback");
    Restart();
    StepFrames(2);
    EXPECT_TRUE(Notifications().IsOnBar("vault"));
    EXPECT_FALSE(Notifications().HasClearedNotification("vault"));
    EXPECT_TRUE(Notifications().HasClearedNotification("feedback"));
    // The ids are joined with commas in the order given.
    EXPECT_EQ(InGameNotifications::GetData({"vault", "feedback"}), "vault,feedback");
}

}  // namespace
