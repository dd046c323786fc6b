#pragma once
// The one door through which the framework reports analytics. An event that excludes itself is
// dropped; one with a batching rule goes to the BatchManager, which hands it back when it is
// due; the rest, and every user-property set, wait in send order until the player has accepted
// the terms and every analytics platform found at the first valid scene has reported ready.
// Then each goes to every platform in turn, events after the pre-send hook. A platform that
// throws is logged and the others still get the event.
//
// Until an analytics platform exists in the program, nothing is found (logged once) and what
// is sent waits in a bounded queue.
//
//   AnalyticsManager::SendAnalyticEvent("notification_return", {AnalyticsEvent::MakeParameter("id", 3)});

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsSettings.h"
#include "framework/analytics/IAnalyticsPlatform.h"
#include "framework/analytics/UserProperty.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Analytics {

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // Waiting events kept at most; the oldest is dropped beyond.
    static constexpr std::size_t MaxWaitingEvents = 10000;

    // ---- Sending
    static void SendAnalyticEvent(std::shared_ptr<AnalyticsEvent> analyticsEvent);
    static void SendAnalyticEvent(std::string eventName, AnalyticsEvent::Parameters parameters);
    static void SendAnalyticEvent(std::string eventName, std::shared_ptr<AnalyticsEvent::Parameters> parameters);
    // Once-only properties whose key was already taken by a platform are left out when the set
    // is delivered; a key is recorded once at least one platform has taken it.
    static void SetUserProperties(std::vector<UserProperty> properties);
    // Now when all platforms are ready, else once, right after AllPlatformsInitializedAction.
    static void CallbackWhenPlatformsAreInitialized(std::function<void()> callback);

    // ---- State
    // The keys of the once-only properties already taken; the same list every time, saved with
    // the next save of all values.
    static std::vector<std::string>& OneTimeUserPropertiesSet();
    static void SetOneTimeUserPropertiesSet(std::vector<std::string> keys);
    // Platforms were looked for, there is at least one, and each has reported ready.
    static bool AllPlatformsAreInitialized();
    static int TotalPlatformsInitialized();
    // Empty before the first valid scene.
    static std::vector<IAnalyticsPlatform*> AnalyticsPlatforms();
    static std::size_t WaitingEventCount();
    // The settings asset, loaded on first use; without one (logged once) there are no rules.
    static const Vorn::Analytics::AnalyticsSettings& AnalyticsSettings();

    // ---- Events
    static engine::Event<>& AllPlatformsInitializedAction();
    // Just before delivery: subscribers may add parameters or exclude the event.
    static engine::Event<AnalyticsEvent&>& PreSendAnalyticsEventAction();
    static engine::Event<>& UserPropertiesSetThatCouldImmediatelyChangeUserSegmentAction();

    // Bound by the save registry to "OneTimeUserPropertiesSet".
    static Save::SaveValueListString*& SavedOneTimerUserPropertiesSet();

    // Load initialiser: platform discovery at the first valid scene, and delivery of the
    // batched events when they are due.
    static void Initialize();

private:
    static void ProcessSendEvent(std::shared_ptr<AnalyticsEvent> analyticsEvent);
    static void DiscoverPlatforms();
    static void InitializePlatform(IAnalyticsPlatform* platform);
    static void OnPlatformInitialized(IAnalyticsPlatform* platform);
    static void RaiseWhenAllInitialized();
    static void DeliverWaiting();
    static void Deliver(const std::shared_ptr<AnalyticsEvent>& analyticsEvent);
    static void Deliver(const std::vector<UserProperty>& properties);
    static std::vector<UserProperty> PropertiesToSend(const std::vector<UserProperty>& properties);
    static void RecordOnceOnlyKeys(const std::vector<UserProperty>& sent);
};

}  // namespace Vorn::Analytics
