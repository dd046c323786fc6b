/*
 * Drives the batching of analytics events end to end: events go in through AnalyticsManager and
 * come out as strings in the received list of a test platform. The fixture puts the rules on disk,
 * accepts the terms and readies the platforms, so an event that has not arrived is one that
 * batching holds. Held events leave in two ways here, when a rule's timer runs out or when the app
 * loses focus. The expected strings read name|parameters, with |xN added when N like events were
 * merged.
 */
#include "framework/analytics/BatchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/DataFolders.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/general/SetTimer.h"
#include "support/TemporaryFolder.h"
#include "support/framework/analytics/AnalyticsTest.h"

namespace {

using Received = std::vector<std::string>;
using testing_support::FirstTestPlatform;
using testing_support::NamedEvent;
using testing_support::TestCoinsEvent;
using testing_support::TestTapEvent;
using Vorn::Analytics::AnalyticsEvent;
using Vorn::Analytics::AnalyticsManager;
using Vorn::Analytics::BatchManager;

// The order counts: "coins again" repeats the class of "coins" with the opposite criteria, so a
// test can tell which rule was used. "gone" names no class and must not disturb the rules around
// it.
constexpr const char* Rules = R"({"batchSettings": {"batchElementInfos": [
    {"displayName": "coins", "eventTypeDropdown": "TestCoinsEvent", "sendCriteria": "SendEveryXSeconds",
     "batchLifespan": 30},
    {"displayName": "coins again", "eventTypeDropdown": "TestCoinsEvent", "sendCriteria": "DontBatch"},
    {"displayName": "taps", "eventTypeDropdown": "TestTapEvent", "sendCriteria": "SendEndOfSession"},
    {"displayName": "gone", "eventTypeDropdown": "NoSuchEvent", "sendCriteria": "SendEndOfSession"},
    {"displayName": "custom", "eventTypeDropdown": "AnalyticsEventCustom", "sendCriteria": "SendEndOfSession"}
]}})";

// Terms accepted and every platform ready, with the rules above as the settings asset (or none).
class BatchManagerTest : public testing_support::AnalyticsTest {
protected:
    // The folder has to be set before the settings are written into it, and both come before Start
    // so that the asset is in place whenever it is first read.
    explicit BatchManagerTest(const char* settings = Rules) {
        engine::DataFolders::SetProgram(program.Path());
        if (settings) WriteSettings(settings);
        AddScene("Other");
        AcceptedTermsEarlier();
        Start();
        ReportAllReady();
    }

    // A void function of its own, since ASSERT_TRUE returns a void expression and so cannot stand
    // in a constructor.
    void WriteSettings(const char* json) {
        const auto file = engine::DataFolders::Resources() / "Vorn/AnalyticsSettings.json";
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::WriteFileAtomically(file, json));
    }
    static void Send(std::shared_ptr<AnalyticsEvent> analyticsEvent) {
        AnalyticsManager::SendAnalyticEvent(std::move(analyticsEvent));
    }
    static void SendCustom(const char* name, AnalyticsEvent::Parameters parameters) {
        AnalyticsManager::SendAnalyticEvent(name, std::move(parameters));
    }
    static const Received& Delivered() { return Platform<FirstTestPlatform>().received; }

    testing_support::TemporaryFolder program;
};

AnalyticsEvent::Parameter P(const char* key, int value) { return AnalyticsEvent::MakeParameter(key, value); }

TEST_F(BatchManagerTest, LikeCustomEventsAreCountedIntoOneAndSentAtTheFocusLoss) {
    for (int i = 0; i < 3; ++i) SendCustom("tap", {P("x", 1), P("y", 2)});
    // The same pairs in another order, with x=1 given twice, still count as the fourth "tap" with
    // x=1,y=2. The next two differ in a value and in the name, so each is held separately.
    SendCustom("tap", {P("y", 2), P("x", 1), P("x", 1)});
    SendCustom("tap", {P("x", 2)});
    SendCustom("swipe", {P("x", 1), P("y", 2)});
    EXPECT_TRUE(Delivered().empty());

    GoToBackground();
    // Delivery follows the order in which each distinct event was first sent.
    EXPECT_EQ(Delivered(), (Received{"tap|x=1,y=2|x4", "tap|x=2", "swipe|x=1,y=2"}));
    EXPECT_TRUE(BatchManager::BatchedEvents().empty());
    EXPECT_TRUE(LogContains("App focus lost. Sending analytics event: swipe"));
}

TEST_F(BatchManagerTest, AnEventThatExcludesItselfIsSentAtOnceWhateverTheRules) {
    Send(std::make_shared<TestTapEvent>());
    // The rules would hold this class until the end of the session, but the event's own exclusion
    // takes precedence.
    EXPECT_EQ(Delivered(), Received{"test_tap|"});
}

TEST_F(BatchManagerTest, TheFirstRuleOfAClassWinsAndItsTimerSendsTheHeldEvents) {
    Send(std::make_shared<TestCoinsEvent>("gems", 5));
    Send(std::make_shared<TestCoinsEvent>("gems", 7));
    Send(std::make_shared<TestCoinsEvent>("gold", 1));
    // The extra list keeps these two apart from the first gems events: 5 + 7 arrives as 12.0 and 1
    // + 2 as 3.0, each marked x2, while gold stays alone and carries no count.
    Send(std::make_shared<TestCoinsEvent>("gems", 1, std::vector<std::string>{"vault"}));
    Send(std::make_shared<TestCoinsEvent>("gems", 2, std::vector<std::string>{"vault"}));
    ASSERT_EQ(BatchManager::BatchedEvents().size(), 1u);
    const auto& held = BatchManager::BatchedEvents()[0].held;
    ASSERT_EQ(held.size(), 3u);
    ASSERT_NE(held[0]->SendBatchTimer(), nullptr);
    EXPECT_EQ(held[0]->SendBatchTimer()->GetGameObject()->Name(), "TestCoinsEvent_batch_timer");

    // The first coins rule lasts 30 seconds, so nothing has left at 29.5 and everything has at
    // 30.5. Under the second rule, DontBatch, the events would have arrived at once.
    AdvanceSeconds(29.5);
    EXPECT_TRUE(Delivered().empty());
    AdvanceSeconds(1);
    EXPECT_EQ(Delivered(), (Received{"test_coins|currency=gems,amount=12.0|x2", "test_coins|currency=gold,amount=1.0",
                                     "test_coins|currency=gems,amount=3.0|x2"}));
    // One more frame passes before the search, which must no longer find the finished timer's
    // object.
    Step();
    const auto timers = engine::FindObjectsOfType<Vorn::General::SetTimer>();
    EXPECT_TRUE(std::none_of(timers.begin(), timers.end(), [](const Vorn::General::SetTimer* timer) {
        return timer->GetGameObject()->Name() == "TestCoinsEvent_batch_timer";
    }));
    EXPECT_TRUE(LogContains("Batch timer complete. Sending analytics event: test_coins"));
}

TEST_F(BatchManagerTest, AHeldEventWhoseTimerASceneChangeDestroyedGoesAtTheFocusLoss) {
    Send(std::make_shared<TestCoinsEvent>("gems", 5));
    LoadNow("Other");
    // 31 seconds is past the rule's 30, but the timer went with the old scene. The event itself
    // survives the change and waits for the focus loss.
    AdvanceSeconds(31);
    EXPECT_TRUE(Delivered().empty());
    GoToBackground();
    EXPECT_EQ(Delivered(), Received{"test_coins|currency=gems,amount=5.0"});
}

TEST_F(BatchManagerTest, ARuleNamingNoClassDoesNothingAndOnlyTheFirstRuleIsRead) {
    const auto* rule = BatchManager::GetBatchElementInfo(TestCoinsEvent("gems", 1));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->displayName, "coins");
    EXPECT_EQ(rule->BatchLifespan(), 30);
    // An event sent by name falls under the AnalyticsEventCustom rule, whatever that name is.
    EXPECT_EQ(BatchManager::GetBatchElementInfo(*NamedEvent("x"))->displayName, "custom");
}

TEST_F(BatchManagerTest, EventsOfDifferentClassesNeverMatch) {
    TestCoinsEvent coins("gems", 1);
    // Amounts 1 and 9 still match, because merging adds amounts up instead of comparing them.
    // Events sent by name match only when their names do, as the last two checks show.
    EXPECT_TRUE(BatchManager::CompareAnalyticsEvents(coins, TestCoinsEvent("gems", 9)));
    EXPECT_FALSE(BatchManager::CompareAnalyticsEvents(coins, TestTapEvent()));
    EXPECT_FALSE(BatchManager::CompareAnalyticsEvents(*NamedEvent("a"), *NamedEvent("b")));
    EXPECT_TRUE(BatchManager::CompareAnalyticsEvents(*NamedEvent("a"), *NamedEvent("a")));
}

class BatchManagerWithoutSettingsTest : public BatchManagerTest {
protected:
    BatchManagerWithoutSettingsTest() : BatchManagerTest(nullptr) {}
};

TEST_F(BatchManagerWithoutSettingsTest, NoAssetMeansNoRulesLoggedOnce) {
    Send(std::make_shared<TestCoinsEvent>("gems", 5));
    SendCustom("tap", {});
    // With no rule to hold it, the event's own flag is enough: it waits for the focus loss while
    // the two before it are delivered at once.
    auto selfBatched = std::make_shared<TestCoinsEvent>("gold", 2);
    selfBatched->SetBatchEnabled(true);
    Send(selfBatched);
    EXPECT_EQ(Delivered(), (Received{"test_coins|currency=gems,amount=5.0", "tap|"}));

    GoToBackground();
    EXPECT_EQ(Delivered().back(), "test_coins|currency=gold,amount=2.0");
    std::size_t lines = 0;
    for (const engine::LogLine& line : CapturedLog())
        lines += line.message.find("Vorn/AnalyticsSettings") != std::string::npos;
    // Three events were sent without the asset, yet its absence is logged a single time.
    EXPECT_EQ(lines, 1u);
}

}  // namespace
