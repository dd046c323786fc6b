#pragma once
// The game's reminders: scheduled when the app goes to the background, cancelled when it comes
// back. Smallest form: there is no local-notification service yet, so both calls are empty and
// the board's pause handling already calls them where they belong.

#include "engine/scene/Behaviour.h"

class NotificationController : public engine::Behaviour {
    VORN_CLASS(NotificationController, engine::Behaviour)

public:
    // The one in the scene; null when the scene has none.
    static NotificationController* Instance();

    void ScheduleNotifications() {}
    void CancelNotifications() {}
};
