#pragma once
// The device's local notifications. It holds the notification definitions and hands out copies
// with fresh unique ids; what is scheduled is kept in order (the device's notification centre is
// not reached: there is no platform adapter), and cancelling all empties it. Misuse is an engine
// error log line, never an exception.

#include <string>
#include <vector>

#include "framework/notifications/LocalNotificationMeta.h"

namespace Vorn::LocalNotifications {

class LocalNotificationManager {
public:
    LocalNotificationManager() = delete;

    static constexpr const char* NoDataAssetErrorMessage =
        "Could not find LocalNotificationDataAsset. Create one using Vorn/Local Notifications/Data";

    // Replaces the definitions; an entry's id is its index. Unique ids start above them.
    static void SetLocalNotificationMetas(std::vector<LocalNotificationMeta> metas);
    // False (logged) without definitions or without one of that id.
    static bool TryGetCopyOfLocalNotificationMeta(int id, LocalNotificationMeta& copy, bool assignUniqueId);
    static int GetUniqueIdForNotification();

    static void ScheduleNotification(const LocalNotificationMeta& notificationMeta);
    static void CancelAllNotifications();
    // What is scheduled now, in the order it was asked for.
    static const std::vector<LocalNotificationMeta>& Scheduled();
};

}  // namespace Vorn::LocalNotifications
