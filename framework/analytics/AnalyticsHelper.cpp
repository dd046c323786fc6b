/*
 * Turns each design event into a callback that runs once the terms are accepted, logs the event
 * and adds it to a record in the current Runtime's state.
 */
#include "framework/analytics/AnalyticsHelper.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RecentRecord.h"
#include "engine/core/Runtime.h"
#include "framework/privacy/PrivacyManager.h"

namespace {

struct DesignEventsState {
    engine::RecentRecord<std::string> sent;
};

engine::RecentRecord<std::string>& SentEvents() { return engine::Runtime::Current().State<DesignEventsState>().sent; }

void Send(std::string eventData) {
    engine::Log::Info("[Analytics] Design " + eventData);
    SentEvents().Add(std::move(eventData));
}

}  // namespace

void AnalyticsHelper::NewEvent(std::string_view eventData) {
    // Copies the text, since the caller's view may be gone when the callback runs.
    Vorn::Privacy::PrivacyManager::CallbackWhenTermsAccepted([event = std::string(eventData)] { Send(event); });
}

const std::vector<std::string>& AnalyticsHelper::Sent() { return SentEvents().Items(); }
