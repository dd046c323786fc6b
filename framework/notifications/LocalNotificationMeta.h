#pragma once
// One local notification's definition: its own id, the texts, and the delay from scheduling to
// firing. Game code schedules copies of the definitions with delays of its own.

#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Vorn::LocalNotifications {

class LocalNotificationMeta {
public:
    LocalNotificationMeta() = default;
    LocalNotificationMeta(engine::TimeSpan timeSpanFromScheduled, int id, std::string title, std::string message);

    // A copy with the same delay, id and texts, and no description.
    static LocalNotificationMeta CreateCopy(const LocalNotificationMeta& meta);

    const std::string& MetaDescription() const { return metaDescription; }
    void SetMetaDescription(std::string description) { metaDescription = std::move(description); }
    int Id() const { return id; }
    void SetId(int newId) { id = newId; }
    engine::TimeSpan TimeSpanFromScheduled() const { return timeSpanFromScheduled; }
    // Milliseconds are dropped, as the stored definition keeps whole seconds.
    void SetTimeSpanFromScheduled(engine::TimeSpan span);
    // Now on the local clock plus the delay.
    engine::DateTime FireDate() const;
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }

private:
    std::string metaDescription;
    int id = 0;
    engine::TimeSpan timeSpanFromScheduled = engine::TimeSpan::FromDays(1);
    std::string title;
    std::string message;
};

}  // namespace Vorn::LocalNotifications
