#include "framework/analytics/BatchElementSendInfo.h"

#include <utility>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/GameObject.h"

namespace Vorn::Analytics {

std::shared_ptr<BatchElementSendInfo> BatchElementSendInfo::Create(
    std::shared_ptr<Vorn::Analytics::AnalyticsEvent> analyticsEvent, BatchSendCriteria sendCriteria) {
    return std::shared_ptr<BatchElementSendInfo>(new BatchElementSendInfo(std::move(analyticsEvent), sendCriteria));
}

BatchElementSendInfo::BatchElementSendInfo(std::shared_ptr<Vorn::Analytics::AnalyticsEvent> analyticsEvent,
                                           BatchSendCriteria sendCriteria)
    : analyticsEvent(std::move(analyticsEvent)), batchSendCriteria(sendCriteria) {}

// The timer keeps only a weak hold, so a held event dropped early never keeps it alive; the
// hold taken while it fires lets the request remove this info safely.
void BatchElementSendInfo::Start(int lifespanSeconds) {
    if (batchSendCriteria != BatchSendCriteria::SendEveryXSeconds) return;
    std::weak_ptr<BatchElementSendInfo> weakSelf = weak_from_this();
    sendBatchTimer = General::SetTimer::StartTimer(
        static_cast<float>(lifespanSeconds),
        [weakSelf] {
            if (std::shared_ptr<BatchElementSendInfo> self = weakSelf.lock()) self->OnTimerComplete();
        },
        false, analyticsEvent->GetType().Name() + TimerNameSuffix, false, true);
}

void BatchElementSendInfo::OnTimerComplete() {
    if (requestBatchSendAction) requestBatchSendAction(*this);
}

void BatchElementSendInfo::Destroy() {
    if (General::SetTimer* timer = sendBatchTimer.Get()) engine::Destroy(timer->GetGameObject());
    sendBatchTimer.Reset();
}

}  // namespace Vorn::Analytics
