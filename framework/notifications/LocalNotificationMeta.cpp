#include "framework/notifications/LocalNotificationMeta.h"

#include <utility>

#include "engine/time/Clock.h"

namespace Vorn::LocalNotifications {

LocalNotificationMeta::LocalNotificationMeta(engine::TimeSpan timeSpanFromScheduled, int id, std::string title,
                                             std::string message)
    : id(id), title(std::move(title)), message(std::move(message)) {
    SetTimeSpanFromScheduled(timeSpanFromScheduled);
}

LocalNotificationMeta LocalNotificationMeta::CreateCopy(const LocalNotificationMeta& meta) {
    return LocalNotificationMeta(meta.timeSpanFromScheduled, meta.id, meta.title, meta.message);
}

void LocalNotificationMeta::SetTimeSpanFromScheduled(engine::TimeSpan span) {
    timeSpanFromScheduled = engine::TimeSpan(span.Ticks() - span.Ticks() % engine::TimeSpan::TicksPerSecond);
}

engine::DateTime LocalNotificationMeta::FireDate() const { return engine::Clock::Now() + timeSpanFromScheduled; }

}  // namespace Vorn::LocalNotifications
