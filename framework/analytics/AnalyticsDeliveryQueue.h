#pragma once
// What the hub was sent and could not deliver yet (no platform ready, or the terms not yet
// accepted), in the order sent: events and user-property sets side by side. Events are
// bounded: adding one to a full queue drops the oldest waiting event. Property sets are few
// and never dropped, so a once-only property is not lost to a burst of events.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/UserProperty.h"

namespace Vorn::Analytics {

class AnalyticsDeliveryQueue {
public:
    using Entry = std::variant<std::shared_ptr<AnalyticsEvent>, std::vector<UserProperty>>;

    explicit AnalyticsDeliveryQueue(std::size_t maxEvents) : maxEvents(maxEvents) {}

    // The event dropped to make room, or null.
    std::shared_ptr<AnalyticsEvent> Add(Entry entry);
    // The oldest entry, taken out; nullopt when empty.
    std::optional<Entry> TakeFirst();
    bool Empty() const { return entries.empty(); }
    std::size_t EventCount() const { return eventCount; }

private:
    static bool IsEvent(const Entry& entry) { return entry.index() == 0; }
    std::shared_ptr<AnalyticsEvent> DropOldestEvent();

    std::size_t maxEvents;
    std::size_t eventCount = 0;
    std::deque<Entry> entries;
};

}  // namespace Vorn::Analytics
