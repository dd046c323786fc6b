/*
 * Keeps events and property sets in one deque, so they leave in the order sent, while eventCount
 * counts events alone.
 */
#include "framework/analytics/AnalyticsDeliveryQueue.h"

#include <algorithm>
#include <utility>

namespace Vorn::Analytics {

std::shared_ptr<AnalyticsEvent> AnalyticsDeliveryQueue::Add(Entry entry) {
    std::shared_ptr<AnalyticsEvent> dropped;
    if (IsEvent(entry)) {
        // With a limit of 2 and A, set P, B waiting, adding C drops A and leaves P, B, C.
        if (eventCount >= maxEvents) dropped = DropOldestEvent();
        ++eventCount;
    }
    entries.push_back(std::move(entry));
    return dropped;
}

std::optional<AnalyticsDeliveryQueue::Entry> AnalyticsDeliveryQueue::TakeFirst() {
    if (entries.empty()) return std::nullopt;
    Entry first = std::move(entries.front());
    entries.pop_front();
    if (IsEvent(first)) --eventCount;
    return first;
}

std::shared_ptr<AnalyticsEvent> AnalyticsDeliveryQueue::DropOldestEvent() {
    const auto oldest = std::find_if(entries.begin(), entries.end(), IsEvent);
    // Reached with a limit of 0; Add then still queues the new event.
    if (oldest == entries.end()) return nullptr;
    std::shared_ptr<AnalyticsEvent> dropped = std::get<0>(std::move(*oldest));
    entries.erase(oldest);
    --eventCount;
    return dropped;
}

}  // namespace Vorn::Analytics
