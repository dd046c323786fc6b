#pragma once
// Merges bursts of like analytics events before they are sent. An event whose class has a
// batching rule in the analytics settings is held; later like events only count into it; it is
// handed back to the hub (RequestSendBatchedEventAction) when its rule's timer runs out or the
// app loses focus. Nothing is saved: held events of a run that ends without a focus loss are
// lost.
//
// Events are like when they are of the same class and every field the class itself registers
// is equal, except fields marked EventFieldIgnoreCompareAttribute; custom events when they
// have the same name and the same parameters, as sets.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsSettings.h"
#include "framework/analytics/BatchElementInfo.h"
#include "framework/analytics/BatchElementSendInfo.h"
#include "framework/helper/ReflectionHelper.h"

namespace Vorn::Analytics {

class BatchManager {
public:
    BatchManager() = delete;

    using HeldEvents = std::vector<std::shared_ptr<BatchElementSendInfo>>;
    struct HeldClass {
        const engine::TypeInfo* eventType = nullptr;
        HeldEvents held;
    };

    // True when the event is batched (and marks it so): it enabled batching itself, or its class
    // has a rule other than DontBatch and the event does not exclude itself.
    static bool ShouldEventBeBatched(AnalyticsEvent& analyticsEvent);
    // Counts the event into a like held one, or holds it.
    static void BatchEvent(std::shared_ptr<AnalyticsEvent> analyticsEvent);
    // The first rule naming the event's simple class name, or null.
    static const BatchElementInfo* GetBatchElementInfo(const AnalyticsEvent& analyticsEvent);
    // Position of the first held event of the class that is like it, or -1.
    static int GetMatchingBatchIndex(const AnalyticsEvent& analyticsEvent);
    static bool CompareAnalyticsEvents(const AnalyticsEvent& event1, const AnalyticsEvent& event2);

    // Held events by class, classes in the order first held.
    static const std::vector<HeldClass>& BatchedEvents();
    // The compared fields of a class, worked out once per run.
    static const Helper::ReflectionHelper::FieldList& CompareFieldsOf(const engine::TypeInfo& eventType);
    static engine::Event<std::shared_ptr<AnalyticsEvent>>& RequestSendBatchedEventAction();
    static const Vorn::Analytics::AnalyticsSettings& AnalyticsSettings();

    // Load initialiser: follows focus losses from the first valid scene on.
    static void Initialize();

private:
    static void Hold(std::shared_ptr<AnalyticsEvent> analyticsEvent, HeldEvents& held);
    static void OnBatchTimerComplete(BatchElementSendInfo& info);
    static void OnApplicationFocus(bool focus);
};

}  // namespace Vorn::Analytics
