/*
 * Drives the analytics service with test platforms that write down what they receive. Events and
 * user properties pass through one waiting line, which opens only when the terms are accepted and
 * every platform in the list has reported ready. At delivery the pre-send hook may change or
 * exclude an event, and then each platform is given it in turn. Keys of once-only properties are
 * recorded when a platform has taken them, and are stored between runs. Stored values and earlier
 * consent therefore have to be in place before Start().
 */
#include "framework/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/ProgramLists.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "support/framework/analytics/AnalyticsTest.h"

namespace {

using Received = std::vector<std::string>;
using testing_support::FirstTestPlatform;
using testing_support::NamedEvent;
using testing_support::SecondTestPlatform;
using Vorn::Analytics::AnalyticsEvent;
using Vorn::Analytics::AnalyticsManager;
using Vorn::Analytics::UserProperty;
using Vorn::Serialization::BoxedValue;

// Both flags are on. The tests below find such a property sent once only and announced as a
// possible change of the user's segment.
UserProperty OnceOnly(std::string key, int value) { return {std::move(key), BoxedValue::Of(value), true, true}; }
// With both flags off, the property is neither recorded nor announced.
UserProperty Plain(std::string key, int value) { return {std::move(key), BoxedValue::Of(value), false, false}; }

class AnalyticsManagerTest : public testing_support::AnalyticsTest {};

TEST_F(AnalyticsManagerTest, EventsWaitForAllPlatformsThenGoInOrderWithTheHookAtDelivery) {
    // With the terms settled beforehand, only the platforms can hold events back in this test.
    AcceptedTermsEarlier();
    int deliveries = 0;
    // The number shows when and how often the hook runs: at delivery, once for each event and not
    // once for each platform. Both platforms therefore receive the same "delivery=1".
    AnalyticsManager::PreSendAnalyticsEventAction().Add([&](AnalyticsEvent& analyticsEvent) {
        analyticsEvent.AddAdditionalParameters({AnalyticsEvent::MakeParameter("delivery", ++deliveries)});
    });
    int readyCallbacks = 0;
    AnalyticsManager::CallbackWhenPlatformsAreInitialized([&] { ++readyCallbacks; });
    AnalyticsManager::SendAnalyticEvent("before_scene", {AnalyticsEvent::MakeParameter("shop", "forge")});
    Start();
    AnalyticsManager::SendAnalyticEvent(NamedEvent("after_scene"));

    // One platform of two is ready. Even that one gets nothing yet, so all of them later see the
    // same events in the same order.
    Platform<FirstTestPlatform>().ReportReady();
    EXPECT_TRUE(Platform<FirstTestPlatform>().received.empty());
    EXPECT_EQ(deliveries, 0);
    EXPECT_FALSE(AnalyticsManager::AllPlatformsAreInitialized());

    Platform<SecondTestPlatform>().ReportReady();
    // The event's own parameter comes before the one the hook added.
    const Received expected{"before_scene|shop=forge,delivery=1", "after_scene|delivery=2"};
    EXPECT_EQ(Platform<FirstTestPlatform>().received, expected);
    EXPECT_EQ(Platform<SecondTestPlatform>().received, expected);
    EXPECT_EQ(readyCallbacks, 1);

    // Nothing waits any more, so the event and the callback below both run within their calls.
    AnalyticsManager::SendAnalyticEvent(NamedEvent("ready"));
    AnalyticsManager::CallbackWhenPlatformsAreInitialized([&] { ++readyCallbacks; });
    EXPECT_EQ(Platform<SecondTestPlatform>().received.back(), "ready|delivery=3");
    EXPECT_EQ(readyCallbacks, 2);
    EXPECT_TRUE(LogContains("All analytics platforms initialized"));
}

TEST_F(AnalyticsManagerTest, NothingLeavesBeforeTheTermsAreAcceptedThenAllInSendOrder) {
    Start();
    // The reverse of the test above: the platforms are ready and only the terms are missing.
    ReportAllReady();
    AnalyticsManager::SendAnalyticEvent(NamedEvent("first"));
    // Set between two events to show that properties keep their place in the line and do not
    // overtake.
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 1700000000)});
    AnalyticsManager::SendAnalyticEvent(NamedEvent("second"));
    Step();
    EXPECT_TRUE(Platform<FirstTestPlatform>().received.empty());
    // Waiting is not enough to record the key. If the program ended now, a later run could still
    // send it.
    EXPECT_TRUE(AnalyticsManager::OneTimeUserPropertiesSet().empty());

    AcceptTerms();
    const Received expected{"first|", "properties|first_session_date=1700000000", "second|"};
    EXPECT_EQ(Platform<FirstTestPlatform>().received, expected);
    EXPECT_EQ(Platform<SecondTestPlatform>().received, expected);
    EXPECT_EQ(AnalyticsManager::OneTimeUserPropertiesSet(), std::vector<std::string>{"first_session_date"});
}

TEST_F(AnalyticsManagerTest, AnEventTheHookExcludesIsLoggedAndReachesNoPlatform) {
    AcceptedTermsEarlier();
    Start();
    ReportAllReady();
    AnalyticsManager::PreSendAnalyticsEventAction().Add([](AnalyticsEvent& analyticsEvent) {
        // The flag is set for every event, to true for "secret" and to false for the others, so
        // "open" still gets through.
        analyticsEvent.ForceExcludeFromSending(analyticsEvent.EventName() == "secret");
    });
    AnalyticsManager::SendAnalyticEvent("secret", {AnalyticsEvent::MakeParameter("level", 4)});
    AnalyticsManager::SendAnalyticEvent(NamedEvent("open"));

    EXPECT_EQ(Platform<FirstTestPlatform>().received, Received{"open|"});
    // The log keeps the parameters of an excluded event, although no platform sees it.
    EXPECT_TRUE(LogContains("Analytic event excluded from send: secret\n[level, 4]"));
    EXPECT_TRUE(LogContains("Sending analytic event: open"));
}

TEST_F(AnalyticsManagerTest, AFullQueueDropsTheOldestEventButKeepsUserProperties) {
    AcceptedTermsEarlier();
    Start();
    // Put in before all the events, so it is the oldest entry when the limit is reached. It must
    // survive, since only events are dropped.
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 1)});
    // The loop includes its upper bound: e0 to e10000 are 10001 events for 10000 places, so
    // exactly one, e0, is dropped.
    for (std::size_t i = 0; i <= AnalyticsManager::MaxWaitingEvents; ++i)
        AnalyticsManager::SendAnalyticEvent(NamedEvent("e" + std::to_string(i)));
    EXPECT_EQ(AnalyticsManager::WaitingEventCount(), AnalyticsManager::MaxWaitingEvents);
    EXPECT_TRUE(LogContains("10000 events are waiting for delivery; dropped the oldest: e0"));

    ReportAllReady();
    const Received& received = Platform<FirstTestPlatform>().received;
    // The 10000 events that were kept and the one property, which the limit does not count.
    ASSERT_EQ(received.size(), AnalyticsManager::MaxWaitingEvents + 1);
    EXPECT_EQ(received[0], "properties|first_session_date=1");
    EXPECT_EQ(received[1], "e1|");
    EXPECT_EQ(received.back(), "e10000|");
    EXPECT_EQ(AnalyticsManager::WaitingEventCount(), 0u);
}

TEST_F(AnalyticsManagerTest, APlatformThatThrowsIsLoggedAndTheOthersStillTakeEverything) {
    AcceptedTermsEarlier();
    Start();
    ReportAllReady();
    // The first platform is made to throw because the second, which comes after it, must still be
    // served.
    Platform<FirstTestPlatform>().throwOnSend = true;
    Platform<FirstTestPlatform>().throwOnProperties = true;
    AnalyticsManager::SendAnalyticEvent(NamedEvent("merge"));
    AnalyticsManager::SetUserProperties({OnceOnly("first_app_version", 3)});

    EXPECT_EQ(Platform<SecondTestPlatform>().received, (Received{"merge|", "properties|first_app_version=3"}));
    EXPECT_TRUE(LogContains("Analytics platform FirstTestPlatform failed to take event merge: service offline"));
    EXPECT_TRUE(LogContains("Analytics platform FirstTestPlatform failed to take user properties: service offline"));
    // One platform taking the property is enough to record its key, so the one that threw will not
    // be offered it again.
    EXPECT_EQ(AnalyticsManager::OneTimeUserPropertiesSet(), std::vector<std::string>{"first_app_version"});
}

TEST_F(AnalyticsManagerTest, AOnceOnlyPropertyIsRecordedOnlyWhenAPlatformTookIt) {
    AcceptedTermsEarlier();
    Start();
    ReportAllReady();
    int segmentChanges = 0;
    AnalyticsManager::UserPropertiesSetThatCouldImmediatelyChangeUserSegmentAction().Add([&] { ++segmentChanges; });
    Platform<FirstTestPlatform>().throwOnProperties = true;
    Platform<SecondTestPlatform>().throwOnProperties = true;
    // Both platforms throw, so the key stays unrecorded and the property can be sent by a later
    // call.
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 1)});
    EXPECT_TRUE(AnalyticsManager::OneTimeUserPropertiesSet().empty());
    EXPECT_EQ(segmentChanges, 0);

    Platform<FirstTestPlatform>().throwOnProperties = false;
    Platform<SecondTestPlatform>().throwOnProperties = false;
    // The key occurs twice in one call. The first value, 2, is sent, and 3 is dropped although the
    // key was not recorded when the call began.
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 2), OnceOnly("first_session_date", 3)});
    // Nothing is left of this call once the recorded key is taken out, and the platforms get no
    // empty property list.
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 4)});
    // Only the recorded key is taken out; "user_age" still goes, alone.
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 5), Plain("user_age", 6)});

    EXPECT_EQ(Platform<FirstTestPlatform>().received,
              (Received{"properties|first_session_date=2", "properties|user_age=6"}));
    EXPECT_EQ(AnalyticsManager::OneTimeUserPropertiesSet(), std::vector<std::string>{"first_session_date"});
    // One change in all: neither the refused call nor the plain property counts.
    EXPECT_EQ(segmentChanges, 1);
}

TEST_F(AnalyticsManagerTest, AStoredKeyListThatDoesNotReadIsLoggedAndReadAsEmpty) {
    // The closing bracket is missing, so the text cannot be read as a list. It is stored before
    // the start so that the service meets it when loading.
    engine::PlayerPrefs::SetString("OneTimeUserPropertiesSet", "[\"first_session_date\"");
    AcceptedTermsEarlier();
    Start();
    EXPECT_TRUE(LogContains("Could not load save value: OneTimeUserPropertiesSet"));
    ReportAllReady();
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 1)});

    EXPECT_EQ(Platform<FirstTestPlatform>().received, Received{"properties|first_session_date=1"});
    Vorn::Save::SaveManager::SaveAll();
    // Saving replaces the unreadable text with a proper list holding the newly taken key.
    EXPECT_EQ(engine::PlayerPrefs::GetString("OneTimeUserPropertiesSet"), "[\"first_session_date\"]");
    // The accepted terms are saved as usual, so one unreadable value does not spoil the others.
    EXPECT_EQ(engine::PlayerPrefs::GetString("GDPRHasGivenConsentSaveKey"), "true");
}

TEST_F(AnalyticsManagerTest, KeysTakenInAnEarlierRunAreNotSentAgain) {
    engine::PlayerPrefs::SetString("OneTimeUserPropertiesSet", "[\"first_session_date\"]");
    AcceptedTermsEarlier();
    Start();
    ReportAllReady();
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 1), OnceOnly("first_app_version", 2)});
    // The stored key is left out, while the new one in the same call is sent.
    EXPECT_EQ(Platform<FirstTestPlatform>().received, Received{"properties|first_app_version=2"});
}

// Uses a type list in which one platform throws when it is started.
class AnalyticsManagerBrokenPlatformTest : public testing_support::AnalyticsTest {
protected:
    AnalyticsManagerBrokenPlatformTest() : AnalyticsTest(testing_support::AnalyticsTestTypesWithBrokenPlatform()) {}
};

TEST_F(AnalyticsManagerBrokenPlatformTest, APlatformThatThrowsAtItsStartLeavesTheList) {
    AcceptedTermsEarlier();
    Start();
    EXPECT_TRUE(LogContains("Analytics platform BrokenStartPlatform failed to take its start: no service key"));
    // The broken platform is taken out of the list and no longer waited for. Otherwise it could
    // never report ready and would hold back every event.
    ASSERT_EQ(AnalyticsManager::AnalyticsPlatforms().size(), 1u);
    AnalyticsManager::SendAnalyticEvent(NamedEvent("merge"));
    // The event was sent before this and had to wait; the one remaining platform being ready is
    // enough to release it.
    Platform<FirstTestPlatform>().ReportReady();
    EXPECT_EQ(Platform<FirstTestPlatform>().received, Received{"merge|"});
}

// Uses the program's own type list, in which the service finds no analytics platform.
class AnalyticsManagerWithoutPlatformsTest : public testing_support::AnalyticsTest {
protected:
    AnalyticsManagerWithoutPlatformsTest() : AnalyticsTest(app::ProgramTypes()) {}
};

TEST_F(AnalyticsManagerWithoutPlatformsTest, NoPlatformIsLoggedOnceAndEventsWait) {
    AcceptedTermsEarlier();
    Start();
    // A further scene is loaded so that a message repeated with each scene would be counted below.
    LoadNow("Main");
    AnalyticsManager::SendAnalyticEvent(NamedEvent("merge"));
    AnalyticsManager::SetUserProperties({OnceOnly("first_session_date", 1)});

    // An empty list does not count as fully ready; if it did, the waiting entries would be
    // delivered to nobody and lost.
    EXPECT_FALSE(AnalyticsManager::AllPlatformsAreInitialized());
    // Two entries were sent, but the count covers events and leaves the property out.
    EXPECT_EQ(AnalyticsManager::WaitingEventCount(), 1u);
    EXPECT_TRUE(AnalyticsManager::OneTimeUserPropertiesSet().empty());
    std::size_t lines = 0;
    for (const engine::LogLine& line : CapturedLog())
        lines += line.message.find("No implementations of IAnalyticsPlatform found") != std::string::npos;
    // The message comes once and, as the next check shows, not as an error.
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
