/*
 * Puts a time limit on a call: when the timer fires on an unanswered one, the call ends, a warning
 * is logged and the caller's handler runs.
 */
#include "framework/adverts/MediationCall.h"

#include "framework/debugging/AdvertLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/TimeCallbackHandler.h"

namespace Vorn::Adverts {

void MediationCall::LimitTo(float seconds, std::function<void()> onTimeout) {
    // The timer holds a weak reference, so a pending limit does not keep a dropped call alive.
    std::weak_ptr<MediationCall> weak = weak_from_this();
    General::TimeCallbackHandler::CallbackAfterUnscaledTime(seconds, [weak, onTimeout = std::move(onTimeout)] {
        std::shared_ptr<MediationCall> call = weak.lock();
        if (!call || call->HasEnded() || call->onScreen) return;
        call->End();
        Debugging::DebugLogger::LogWarning<Debugging::AdvertLogs>("No answer to " + call->description +
                                                                  " in time; an answer that comes later is ignored");
        onTimeout();
    });
}

}  // namespace Vorn::Adverts
