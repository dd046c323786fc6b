#include "framework/analytics/BatchManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Runtime.h"
#include "framework/analytics/AnalyticsEventCustom.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsValues.h"
#include "framework/analytics/EventFieldIgnoreCompareAttribute.h"
#include "framework/core/SceneLoader.h"
#include "framework/debugging/AnalyticsLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/BehaviourEventBroadcaster.h"

namespace Vorn::Analytics {

namespace {

using Debugging::AnalyticsLogs;
using Debugging::DebugLogger;
using FieldList = Helper::ReflectionHelper::FieldList;

struct BatchManagerState {
    std::vector<BatchManager::HeldClass> batchedEvents;
    std::map<const engine::TypeInfo*, FieldList> cachedBatchedEventCompareFieldInfos;
    engine::Event<std::shared_ptr<AnalyticsEvent>> requestSendBatchedEventAction;
};

BatchManagerState& State() { return engine::Runtime::Current().State<BatchManagerState>(); }

BatchManager::HeldClass* FindHeldClass(const engine::TypeInfo& eventType) {
    auto& classes = State().batchedEvents;
    const auto found = std::find_if(classes.begin(), classes.end(), [&](const BatchManager::HeldClass& entry) {
        return entry.eventType == &eventType;
    });
    return found == classes.end() ? nullptr : &*found;
}

bool Contains(const AnalyticsEvent::Parameters& parameters, const AnalyticsEvent::Parameter& wanted) {
    return std::any_of(parameters.begin(), parameters.end(), [&](const AnalyticsEvent::Parameter& parameter) {
        return parameter.first == wanted.first && AnalyticsValues::Equal(parameter.second, wanted.second);
    });
}

// Order and repetitions do not count.
bool SameParameterSet(const AnalyticsEvent::Parameters& a, const AnalyticsEvent::Parameters& b) {
    const auto allIn = [](const AnalyticsEvent::Parameters& from, const AnalyticsEvent::Parameters& in) {
        return std::all_of(from.begin(), from.end(), [&](const auto& parameter) { return Contains(in, parameter); });
    };
    return allIn(a, b) && allIn(b, a);
}

bool SameCustomEvents(const AnalyticsEventCustom& a, const AnalyticsEventCustom& b) {
    return a.EventName() == b.EventName() && SameParameterSet(a.GetFormattedParameters(), b.GetFormattedParameters());
}

bool SameFields(const AnalyticsEvent& a, const AnalyticsEvent& b) {
    const FieldList& fields = BatchManager::CompareFieldsOf(a.GetType());
    return std::all_of(fields.begin(), fields.end(), [&](const engine::MemberInfo* field) {
        return AnalyticsValues::Equal(field->Shape(), field->Address(a), field->Address(b));
    });
}

}  // namespace

bool BatchManager::ShouldEventBeBatched(AnalyticsEvent& analyticsEvent) {
    if (analyticsEvent.BatchEnabled()) return true;
    if (analyticsEvent.ExcludeFromBatch()) return false;
    const BatchElementInfo* rule = GetBatchElementInfo(analyticsEvent);
    if (!rule || rule->SendCriteria() == BatchSendCriteria::DontBatch) return false;
    analyticsEvent.SetBatchEnabled(true);
    return true;
}

void BatchManager::BatchEvent(std::shared_ptr<AnalyticsEvent> analyticsEvent) {
    if (!analyticsEvent || !ShouldEventBeBatched(*analyticsEvent)) return;
    const engine::TypeInfo& eventType = analyticsEvent->GetType();
    if (HeldClass* heldClass = FindHeldClass(eventType)) {
        const int match = GetMatchingBatchIndex(*analyticsEvent);
        if (match >= 0) {
            heldClass->held[static_cast<std::size_t>(match)]->AnalyticsEvent()->AddToBatch(*analyticsEvent);
            return;
        }
        Hold(std::move(analyticsEvent), heldClass->held);
        return;
    }
    CompareFieldsOf(eventType);
    HeldClass& added = State().batchedEvents.emplace_back(HeldClass{&eventType, {}});
    Hold(std::move(analyticsEvent), added.held);
}

const BatchElementInfo* BatchManager::GetBatchElementInfo(const AnalyticsEvent& analyticsEvent) {
    const std::string& name = analyticsEvent.GetType().Name();
    for (const BatchElementInfo& rule : AnalyticsSettings().batchSettings.BatchElementInfos())
        if (rule.TypeName() == name) return &rule;
    return nullptr;
}

int BatchManager::GetMatchingBatchIndex(const AnalyticsEvent& analyticsEvent) {
    const HeldClass* heldClass = FindHeldClass(analyticsEvent.GetType());
    if (!heldClass) return -1;
    const HeldEvents& held = heldClass->held;
    for (std::size_t i = 0; i < held.size(); ++i)
        if (CompareAnalyticsEvents(*held[i]->AnalyticsEvent(), analyticsEvent)) return static_cast<int>(i);
    return -1;
}

bool BatchManager::CompareAnalyticsEvents(const AnalyticsEvent& event1, const AnalyticsEvent& event2) {
    if (&event1.GetType() != &event2.GetType()) return false;
    const auto* custom1 = dynamic_cast<const AnalyticsEventCustom*>(&event1);
    const auto* custom2 = dynamic_cast<const AnalyticsEventCustom*>(&event2);
    if (custom1 && custom2) return SameCustomEvents(*custom1, *custom2);
    return SameFields(event1, event2);
}

const std::vector<BatchManager::HeldClass>& BatchManager::BatchedEvents() { return State().batchedEvents; }

const FieldList& BatchManager::CompareFieldsOf(const engine::TypeInfo& eventType) {
    auto& cache = State().cachedBatchedEventCompareFieldInfos;
    if (const auto cached = cache.find(&eventType); cached != cache.end()) return cached->second;
    FieldList fields = Helper::ReflectionHelper::GetImmediateFieldInfos(eventType);
    std::erase_if(fields, [](const engine::MemberInfo* field) {
        return field->GetAttribute<EventFieldIgnoreCompareAttribute>() != nullptr;
    });
    return cache.emplace(&eventType, std::move(fields)).first->second;
}

engine::Event<std::shared_ptr<AnalyticsEvent>>& BatchManager::RequestSendBatchedEventAction() {
    return State().requestSendBatchedEventAction;
}

const Vorn::Analytics::AnalyticsSettings& BatchManager::AnalyticsSettings() {
    return AnalyticsManager::AnalyticsSettings();
}

void BatchManager::Initialize() {
    SceneLoader::LoadedFirstValidSceneAction().Add(
        [] { General::BehaviourEventBroadcaster::ApplicationFocusAction().Add(&OnApplicationFocus); });
}

// An event that enabled batching itself, without a rule of its class, waits for the focus loss.
void BatchManager::Hold(std::shared_ptr<AnalyticsEvent> analyticsEvent, HeldEvents& held) {
    const BatchElementInfo* rule = GetBatchElementInfo(*analyticsEvent);
    const BatchElementInfo fallback(analyticsEvent->GetType(), BatchSendCriteria::SendEndOfSession);
    if (!rule) rule = &fallback;
    std::shared_ptr<BatchElementSendInfo> info =
        BatchElementSendInfo::Create(std::move(analyticsEvent), rule->SendCriteria());
    info->SetRequestBatchSendAction(&OnBatchTimerComplete);
    held.push_back(info);
    info->Start(rule->BatchLifespan());
}

void BatchManager::OnBatchTimerComplete(BatchElementSendInfo& info) {
    std::shared_ptr<AnalyticsEvent> due = info.AnalyticsEvent();
    if (HeldClass* heldClass = FindHeldClass(due->GetType()))
        std::erase_if(heldClass->held, [&](const auto& held) { return held.get() == &info; });
    DebugLogger::Log<AnalyticsLogs>("Batch timer complete. Sending analytics event: " + due->EventName());
    RequestSendBatchedEventAction().Invoke(due);
}

// Events held again while these are handed back wait for the next focus loss.
void BatchManager::OnApplicationFocus(bool focus) {
    if (focus) return;
    std::vector<HeldClass> due = std::exchange(State().batchedEvents, {});
    for (const HeldClass& heldClass : due) {
        for (const auto& info : heldClass.held) {
            DebugLogger::Log<AnalyticsLogs>("App focus lost. Sending analytics event: " +
                                            info->AnalyticsEvent()->EventName());
            RequestSendBatchedEventAction().Invoke(info->AnalyticsEvent());
            info->Destroy();
        }
    }
}

}  // namespace Vorn::Analytics
