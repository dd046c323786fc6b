/*
 * Checks when design events leave: they are held until the player accepts the terms, then go in
 * the order they were made, and later ones go at once. Acceptance is pressed through the privacy
 * fixture and carries over a restart, so a second run holds nothing back.
 */
#include "framework/analytics/AnalyticsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/privacy/PrivacyManager.h"
#include "support/framework/privacy/PrivacyTest.h"

namespace {

using Events = std::vector<std::string>;
using AnalyticsHelperTest = testing_support::PrivacyTest;

TEST_F(AnalyticsHelperTest, DesignEventsWaitForAcceptanceThenGoInOrder) {
    AnalyticsHelper::NewEvent("Start:before_scene");
    LoadNow("Game");
    AnalyticsHelper::NewEvent("Achievement:merges_0");
    AnalyticsHelper::NewEvent("GemStore:Purchase:gold2hrs");
    // This event is made while the acceptance is being announced. It must still come after the
    // three that were already waiting.
    Vorn::Privacy::PrivacyManager::TermsAcceptedStateUpdatedAction().Add(
        [] { AnalyticsHelper::NewEvent("Terms:accepted"); });
    // Frames alone release nothing; only the acceptance does.
    StepFrames(3);
    EXPECT_TRUE(AnalyticsHelper::Sent().empty());
    EXPECT_FALSE(LogContains("[Analytics] Design"));

    PressAccept();
    EXPECT_EQ(AnalyticsHelper::Sent(),
              (Events{"Start:before_scene", "Achievement:merges_0", "GemStore:Purchase:gold2hrs", "Terms:accepted"}));
    AnalyticsHelper::NewEvent("WatchAd:Return_Double");
    EXPECT_EQ(AnalyticsHelper::Sent().back(), "WatchAd:Return_Double");
    EXPECT_TRUE(LogContains("[Analytics] Design WatchAd:Return_Double"));
}

TEST_F(AnalyticsHelperTest, AfterAnEarlierAcceptanceDesignEventsGoAtOnce) {
    LoadNow("Game");
    PressAccept();
    // Accept is not pressed again after this, so the second run relies on the stored acceptance.
    auto secondRun = Restart();
    LoadNow("Game");
    AnalyticsHelper::NewEvent("Achievement:merges_1");
    EXPECT_EQ(AnalyticsHelper::Sent(), Events{"Achievement:merges_1"});
}

}  // namespace
