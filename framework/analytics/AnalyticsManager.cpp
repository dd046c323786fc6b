/*
 * Queues events and user-property sets and hands them to the analytics platforms once terms and
 * platforms allow it. SendAnalyticEvent filters an event and may batch it, ProcessSendEvent queues
 * it, and DeliverWaiting empties the queue one entry at a time through the matching Deliver
 * overload. A delivery pass is started by a newly queued entry, by the last platform becoming
 * ready and by acceptance of the terms, so whichever comes last sets the queue moving. The state
 * lives in one AnalyticsManagerState of the current Runtime. Initialize must have run, since it
 * subscribes both platform discovery and the return path of batched events.
 */
#include "framework/analytics/AnalyticsManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/analytics/AnalyticsDeliveryQueue.h"
#include "framework/analytics/AnalyticsEventCustom.h"
#include "framework/analytics/AnalyticsValues.h"
#include "framework/analytics/BatchManager.h"
#include "framework/core/SceneLoader.h"
#include "framework/core/VornResourcesHelper.h"
#include "framework/debugging/AnalyticsLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/helper/AssemblyHelper.h"
#include "framework/privacy/PrivacyManager.h"

namespace Vorn::Analytics {

namespace {

using Debugging::AnalyticsLogs;
using Debugging::DebugLogger;

constexpr const char* OneTimeUserPropertiesSetKey = "OneTimeUserPropertiesSet";

// Owns one platform. Growing the vector moves the unique_ptr and not the platform, so raw
// IAnalyticsPlatform pointers stay valid until the record is erased.
struct PlatformRecord {
    std::unique_ptr<IAnalyticsPlatform> platform;
    bool initialized = false;
};

struct AnalyticsManagerState {
    // Null until the save registry binds it or SavedOneTimeValue creates the value.
    Save::SaveValueListString* savedOneTimeUserPropertiesSet = nullptr;
    bool hasDiscoveredPlatforms = false;
    bool hasRaisedAllInitialized = false;
    std::vector<PlatformRecord> platforms;
    AnalyticsDeliveryQueue waiting{AnalyticsManager::MaxWaitingEvents};
    // True while a DeliverWaiting pass runs; nested calls see it and leave their entries to that
    // pass.
    bool isDelivering = false;
    std::optional<Vorn::Analytics::AnalyticsSettings> settings;
    engine::Event<> allPlatformsInitializedAction;
    engine::Event<AnalyticsEvent&> preSendAnalyticsEventAction;
    engine::Event<> userPropertiesSetThatCouldImmediatelyChangeUserSegmentAction;
};

AnalyticsManagerState& State() { return engine::Runtime::Current().State<AnalyticsManagerState>(); }

const engine::TypeInfo* Origin() { return &engine::TypeOf<AnalyticsManager>(); }

std::string PlatformName(const IAnalyticsPlatform& platform) {
    // The interface alone gives no class name, so this casts across to Reflected; a platform that
    // does not derive from it gets the fixed text.
    const auto* reflected = dynamic_cast<const engine::Reflected*>(&platform);
    return reflected ? reflected->GetType().Name() : "(unregistered platform)";
}

// Compares addresses only, so a platform that has already been removed can be asked for and gives
// null. The result points into the vector and is good only until records are added or erased.
PlatformRecord* FindRecord(const IAnalyticsPlatform* platform) {
    auto& platforms = State().platforms;
    const auto found = std::find_if(platforms.begin(), platforms.end(), [platform](const PlatformRecord& record) {
        return record.platform.get() == platform;
    });
    return found == platforms.end() ? nullptr : &*found;
}

// The name, then one "[key, value]" line per parameter.
std::string DescribeEvent(const AnalyticsEvent& analyticsEvent) {
    std::string text = analyticsEvent.EventName();
    for (const AnalyticsEvent::Parameter& parameter : analyticsEvent.FormattedParameters())
        text += "\n[" + parameter.first + ", " + AnalyticsValues::Text(parameter.second) + "]";
    return text;
}

// The parameters' texts are only made when the line is written.
void LogEvent(const char* prefix, const AnalyticsEvent& analyticsEvent) {
    if (DebugLogger::IsLogCategoryEnabled<AnalyticsLogs>())
        DebugLogger::Log<AnalyticsLogs>(prefix + DescribeEvent(analyticsEvent), Origin());
}

void LogExcluded(const AnalyticsEvent& analyticsEvent) {
    LogEvent("Analytic event excluded from send: ", analyticsEvent);
}

void LogPlatformFailure(const IAnalyticsPlatform& platform, const std::string& what, const std::string& reason) {
    DebugLogger::LogError<AnalyticsLogs>(
        "Analytics platform " + PlatformName(platform) + " failed to take " + what + ": " + reason, Origin());
}

// One platform's call; what it throws is logged, so the next platform still gets its turn.
template <class Call>
bool CallPlatform(IAnalyticsPlatform& platform, const std::string& what, Call call) {
    try {
        call(platform);
        // InitializePlatform keeps a platform only on true, and the property delivery counts true
        // as taken; the event delivery ignores the result.
        return true;
    } catch (const std::exception& error) {
        LogPlatformFailure(platform, what, error.what());
    } catch (...) {
        LogPlatformFailure(platform, what, "unknown exception");
    }
    return false;
}

bool CanDeliver() {
    return Privacy::PrivacyManager::HasPlayerAcceptedTerms() && AnalyticsManager::AllPlatformsAreInitialized();
}

Save::SaveValueListString* SavedOneTimeValue() {
    // A reference to the slot in the state, so a value created here is found again by later calls.
    Save::SaveValueListString*& saved = AnalyticsManager::SavedOneTimerUserPropertiesSet();
    if (!saved) saved = Save::SaveValue<>::CreateInstance<Save::SaveValueListString>(OneTimeUserPropertiesSetKey);
    return saved;
}

}  // namespace

// ---- Sending

void AnalyticsManager::SendAnalyticEvent(std::shared_ptr<AnalyticsEvent> analyticsEvent) {
    if (!analyticsEvent) return;
    // Tested before batching so that an excluded event is never held in a batch. Deliver tests
    // again, because the pre-send hook can change the answer.
    if (analyticsEvent->ExcludeFromSending()) {
        LogExcluded(*analyticsEvent);
        return;
    }
    if (BatchManager::ShouldEventBeBatched(*analyticsEvent)) {
        BatchManager::BatchEvent(std::move(analyticsEvent));
        return;
    }
    ProcessSendEvent(std::move(analyticsEvent));
}

void AnalyticsManager::SendAnalyticEvent(std::string eventName, AnalyticsEvent::Parameters parameters) {
    SendAnalyticEvent(std::make_shared<AnalyticsEventCustom>(std::move(eventName), std::move(parameters)));
}

void AnalyticsManager::SendAnalyticEvent(std::string eventName,
                                         std::shared_ptr<AnalyticsEvent::Parameters> parameters) {
    SendAnalyticEvent(std::make_shared<AnalyticsEventCustom>(std::move(eventName), std::move(parameters)));
}

void AnalyticsManager::SetUserProperties(std::vector<UserProperty> properties) {
    if (properties.empty()) return;
    State().waiting.Add(std::move(properties));
    DeliverWaiting();
}

void AnalyticsManager::CallbackWhenPlatformsAreInitialized(std::function<void()> callback) {
    // When everything is ready the callback runs inside this call, before it returns, so callers
    // must be prepared for both timings.
    if (AllPlatformsAreInitialized()) {
        callback();
        return;
    }
    // The lambda needs the handle that Subscribe has yet to return, so both share one handle
    // object that is filled in afterwards.
    auto handle = std::make_shared<engine::EventHandle>();
    *handle = AllPlatformsInitializedAction().Subscribe([handle, callback = std::move(callback)] {
        handle->Reset();
        callback();
    });
}

void AnalyticsManager::ProcessSendEvent(std::shared_ptr<AnalyticsEvent> analyticsEvent) {
    // Add returns the event it had to push out, or null when there was room: with 10000 events
    // waiting, the next one drops the oldest, which is named in the warning.
    if (std::shared_ptr<AnalyticsEvent> dropped = State().waiting.Add(std::move(analyticsEvent)))
        engine::Log::Warning("AnalyticsManager: " + std::to_string(MaxWaitingEvents) +
                             " events are waiting for delivery; dropped the oldest: " + dropped->EventName());
    DeliverWaiting();
}

// ---- State

std::vector<std::string>& AnalyticsManager::OneTimeUserPropertiesSet() {
    Save::SaveValueListString* saved = SavedOneTimeValue();
    // A value that holds no list yet gets an empty one, so the dereference below has something to
    // refer to.
    if (!saved->Value()) saved->SetValue(std::make_shared<std::vector<std::string>>());
    return *saved->Value();
}

void AnalyticsManager::SetOneTimeUserPropertiesSet(std::vector<std::string> keys) {
    // Sets a new list instead of editing the present one; fetch OneTimeUserPropertiesSet again
    // afterwards rather than keep an earlier reference.
    SavedOneTimeValue()->SetValue(std::make_shared<std::vector<std::string>>(std::move(keys)));
}

bool AnalyticsManager::AllPlatformsAreInitialized() {
    const AnalyticsManagerState& state = State();
    // The empty test matters: with no platforms the count check would be 0 >= 0 and pass, and
    // DeliverWaiting would take entries from the queue with nobody to receive them.
    return state.hasDiscoveredPlatforms && !state.platforms.empty() &&
           TotalPlatformsInitialized() >= static_cast<int>(state.platforms.size());
}

int AnalyticsManager::TotalPlatformsInitialized() {
    const auto& platforms = State().platforms;
    return static_cast<int>(std::count_if(platforms.begin(), platforms.end(),
                                          [](const PlatformRecord& record) { return record.initialized; }));
}

std::vector<IAnalyticsPlatform*> AnalyticsManager::AnalyticsPlatforms() {
    // A separate list of pointers, so callers can loop over it while InitializePlatform erases
    // records.
    std::vector<IAnalyticsPlatform*> platforms;
    for (const PlatformRecord& record : State().platforms) platforms.push_back(record.platform.get());
    return platforms;
}

std::size_t AnalyticsManager::WaitingEventCount() { return State().waiting.EventCount(); }

const Vorn::Analytics::AnalyticsSettings& AnalyticsManager::AnalyticsSettings() {
    AnalyticsManagerState& state = State();
    if (state.settings) return *state.settings;
    state.settings = VornResourcesHelper::LoadObject<Vorn::Analytics::AnalyticsSettings>();
    if (!state.settings) {
        engine::Log::Warning(
            "AnalyticsManager: no usable settings asset \"Vorn/AnalyticsSettings\"; no event is batched");
        // Default settings fill the slot, so the load is not tried again and the warning is not
        // repeated on every call.
        state.settings.emplace();
    }
    return *state.settings;
}

// ---- Events

engine::Event<>& AnalyticsManager::AllPlatformsInitializedAction() { return State().allPlatformsInitializedAction; }

engine::Event<AnalyticsEvent&>& AnalyticsManager::PreSendAnalyticsEventAction() {
    return State().preSendAnalyticsEventAction;
}

engine::Event<>& AnalyticsManager::UserPropertiesSetThatCouldImmediatelyChangeUserSegmentAction() {
    return State().userPropertiesSetThatCouldImmediatelyChangeUserSegmentAction;
}

Save::SaveValueListString*& AnalyticsManager::SavedOneTimerUserPropertiesSet() {
    return State().savedOneTimeUserPropertiesSet;
}

// ---- Platforms

void AnalyticsManager::Initialize() {
    SceneLoader::LoadedFirstValidSceneAction().Add(&DiscoverPlatforms);
    // Due events go straight to ProcessSendEvent; through SendAnalyticEvent they would meet their
    // batching rule again and go back into a batch.
    BatchManager::RequestSendBatchedEventAction().Add(&ProcessSendEvent);
}

void AnalyticsManager::DiscoverPlatforms() {
    AnalyticsManagerState& state = State();
    // Every platform is listed before the first one starts. With three platforms, one that reports
    // ready during its own start makes 1 of 3, not 1 of 1, so readiness is not announced too
    // early.
    for (auto& platform : Helper::AssemblyHelper::CreateInstancesOf<IAnalyticsPlatform>())
        state.platforms.push_back({std::move(platform)});
    state.hasDiscoveredPlatforms = true;
    if (state.platforms.empty()) engine::Log::Warning("No implementations of IAnalyticsPlatform found");
    DebugLogger::Log<AnalyticsLogs>(
        "Begin initialize platforms. Total platforms: " + std::to_string(state.platforms.size()), Origin());
    for (IAnalyticsPlatform* platform : AnalyticsPlatforms()) InitializePlatform(platform);
    // Needed when a removal completes the set: if A is ready (1 of 2) and B then throws and is
    // erased, the count is 1 of 1, but no further report will come to trigger the check.
    RaiseWhenAllInitialized();
    // Covers terms accepted after the platforms are ready; RaiseWhenAllInitialized covers the
    // opposite order.
    Privacy::PrivacyManager::CallbackWhenTermsAccepted(&DeliverWaiting);
}

// A platform that throws while starting can never report ready, so it leaves the list instead
// of holding every event back.
void AnalyticsManager::InitializePlatform(IAnalyticsPlatform* platform) {
    const std::string name = PlatformName(*platform);
    DebugLogger::Log<AnalyticsLogs>("Start initialize platform: " + name, Origin());
    // The platform gets a callback to call when ready, either during Initialize or later.
    // Returning from Initialize without throwing does not count as ready.
    const bool started = CallPlatform(*platform, "its start",
                                      [](IAnalyticsPlatform& p) { p.Initialize([&p] { OnPlatformInitialized(&p); }); });
    if (started) return;
    auto& platforms = State().platforms;
    // Erasing the record destroys the platform, so the pointer must not be dereferenced after
    // this.
    std::erase_if(platforms, [platform](const PlatformRecord& record) { return record.platform.get() == platform; });
}

void AnalyticsManager::OnPlatformInitialized(IAnalyticsPlatform* platform) {
    PlatformRecord* record = FindRecord(platform);
    // Ignores a report from a platform that was removed, and a second report from one already
    // counted.
    if (!record || record->initialized) return;
    record->initialized = true;
    DebugLogger::Log<AnalyticsLogs>("Analytics platform initialize complete: " + PlatformName(*platform), Origin());
    RaiseWhenAllInitialized();
}

void AnalyticsManager::RaiseWhenAllInitialized() {
    AnalyticsManagerState& state = State();
    if (state.hasRaisedAllInitialized || !AllPlatformsAreInitialized()) return;
    // Set before the action is raised, so a subscriber whose work leads back here cannot raise it
    // twice.
    state.hasRaisedAllInitialized = true;
    DebugLogger::Log<AnalyticsLogs>("All analytics platforms initialized", Origin());
    // Subscribers run before the delivery pass started below, so what they set up is in place for
    // it.
    state.allPlatformsInitializedAction.Invoke();
    DeliverWaiting();
}

// ---- Delivery

// Entries sent while delivering join the end of the queue and go out in this same pass.
void AnalyticsManager::DeliverWaiting() {
    AnalyticsManagerState& state = State();
    if (state.isDelivering) return;
    state.isDelivering = true;
    // Clears the flag on every way out, including an exception from a subscriber; a flag left true
    // would stop all later deliveries.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{state.isDelivering};
    // Asked again before each entry is taken, so an entry leaves the queue only when it can be
    // delivered at that moment.
    while (CanDeliver()) {
        std::optional<AnalyticsDeliveryQueue::Entry> entry = state.waiting.TakeFirst();
        if (!entry) return;
        // The entry's own type, event or property set, picks the Deliver overload.
        std::visit([](const auto& waiting) { Deliver(waiting); }, *entry);
    }
}

void AnalyticsManager::Deliver(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    // The hook comes first so that the exclusion test, the log line and the platforms all see the
    // event as the subscribers left it.
    PreSendAnalyticsEventAction().Invoke(*analyticsEvent);
    if (analyticsEvent->ExcludeFromSending()) {
        LogExcluded(*analyticsEvent);
        return;
    }
    LogEvent("Sending analytic event: ", *analyticsEvent);
    const std::string what = "event " + analyticsEvent->EventName();
    for (IAnalyticsPlatform* platform : AnalyticsPlatforms())
        CallPlatform(*platform, what, [&](IAnalyticsPlatform& p) { p.SendEvent(*analyticsEvent); });
}

void AnalyticsManager::Deliver(const std::vector<UserProperty>& properties) {
    const std::vector<UserProperty> toSend = PropertiesToSend(properties);
    if (toSend.empty()) return;
    // Becomes true once one platform returns normally. The |= below does not short-circuit, so the
    // remaining platforms are still called.
    bool taken = false;
    for (IAnalyticsPlatform* platform : AnalyticsPlatforms())
        taken |=
            CallPlatform(*platform, "user properties", [&](IAnalyticsPlatform& p) { p.SetUserProperties(toSend); });
    // When every platform threw, no key is recorded, so a later set with the same once-only keys
    // is still sent.
    if (!taken) return;
    RecordOnceOnlyKeys(toSend);
    // Raised after the keys are recorded, so a subscriber reading OneTimeUserPropertiesSet finds
    // them there. One flagged property is enough, and the action is raised once per set.
    if (std::any_of(toSend.begin(), toSend.end(),
                    [](const UserProperty& property) { return property.CouldImmediatelyChangeUserSegment; }))
        UserPropertiesSetThatCouldImmediatelyChangeUserSegmentAction().Invoke();
}

// Once-only keys already taken, or met earlier in the same set, are left out.
std::vector<UserProperty> AnalyticsManager::PropertiesToSend(const std::vector<UserProperty>& properties) {
    const std::vector<std::string>& taken = OneTimeUserPropertiesSet();
    // Holds once-only keys of this set alone. With "a" already taken and the set a, b, b, c, where
    // a and b are once-only, the result is b, c; repeated ordinary properties all stay, in order.
    std::set<std::string> seen;
    std::vector<UserProperty> toSend;
    for (const UserProperty& property : properties) {
        if (property.OnlySetOnce) {
            const bool already = std::find(taken.begin(), taken.end(), property.Key) != taken.end();
            if (already || !seen.insert(property.Key).second) continue;
        }
        toSend.push_back(property);
    }
    return toSend;
}

void AnalyticsManager::RecordOnceOnlyKeys(const std::vector<UserProperty>& sent) {
    // Appends to the live saved list. PropertiesToSend has already removed taken and repeated
    // once-only keys, so no key is added twice.
    std::vector<std::string>& taken = OneTimeUserPropertiesSet();
    for (const UserProperty& property : sent)
        if (property.OnlySetOnce) taken.push_back(property.Key);
}

}  // namespace Vorn::Analytics
