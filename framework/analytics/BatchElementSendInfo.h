#pragma once
// One held analytics event and, for SendEveryXSeconds, its unscaled countdown timer (a scene
// object named "<event class>_batch_timer", not kept across scene loads). When the timer runs
// out the request action is raised; a timer destroyed by a scene change never fires, and its
// event waits for the next focus loss.

#include <functional>
#include <memory>

#include "engine/scene/WeakRef.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/BatchSendCriteria.h"
#include "framework/general/SetTimer.h"

namespace Vorn::Analytics {

class BatchElementSendInfo : public std::enable_shared_from_this<BatchElementSendInfo> {
public:
    using RequestBatchSendAction = std::function<void(BatchElementSendInfo&)>;

    static constexpr const char* TimerNameSuffix = "_batch_timer";

    static std::shared_ptr<BatchElementSendInfo> Create(std::shared_ptr<Vorn::Analytics::AnalyticsEvent> analyticsEvent,
                                                        BatchSendCriteria sendCriteria);

    // The held event; like events are counted into it.
    const std::shared_ptr<Vorn::Analytics::AnalyticsEvent>& AnalyticsEvent() const { return analyticsEvent; }
    BatchSendCriteria SendCriteria() const { return batchSendCriteria; }
    // The running timer; null without one or once it is gone.
    General::SetTimer* SendBatchTimer() const { return sendBatchTimer.Get(); }
    void SetRequestBatchSendAction(RequestBatchSendAction action) { requestBatchSendAction = std::move(action); }
    // Starts the timer when the criteria are SendEveryXSeconds; with a lifespan of 0 or less the
    // request is raised inside this call, so the owner starts it once it holds the info.
    void Start(int lifespanSeconds);
    // Destroys the timer, if any.
    void Destroy();

private:
    BatchElementSendInfo(std::shared_ptr<Vorn::Analytics::AnalyticsEvent> analyticsEvent,
                         BatchSendCriteria sendCriteria);
    void OnTimerComplete();

    std::shared_ptr<Vorn::Analytics::AnalyticsEvent> analyticsEvent;
    BatchSendCriteria batchSendCriteria;
    engine::WeakRef<General::SetTimer> sendBatchTimer;
    RequestBatchSendAction requestBatchSendAction;
};

}  // namespace Vorn::Analytics
