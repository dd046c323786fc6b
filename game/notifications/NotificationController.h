#pragma once
// The game's reminders: scheduled when the app goes to the background, cancelled when it comes
// back. There is no local-notification service, so both calls are empty; the board's pause
// handling raises the event they follow, where they belong.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class NotificationController : public engine::Behaviour {
    VORN_CLASS(NotificationController, engine::Behaviour)

public:
    // The one in the scene; null when the scene has none.
    static NotificationController* Instance();

    void ScheduleNotifications() {}
    void CancelNotifications() {}

protected:
    void Awake() override;

private:
    engine::EventHandle appPaused;
};
