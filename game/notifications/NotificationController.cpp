/*
 * Follows the board's pause event from Awake on: true schedules the reminders, false cancels them,
 * with the subscription's handle kept in a member.
 */
#include "game/notifications/NotificationController.h"

#include "game/board/BoardEvents.h"
#include "game/core/SceneInstance.h"

NotificationController* NotificationController::Instance() { return SceneInstance<NotificationController>::Get(); }

void NotificationController::Awake() {
    appPaused = BoardEvents::Current().appPaused.Subscribe([this](bool paused) {
        if (paused)
            ScheduleNotifications();
        else
            CancelNotifications();
    });
}
