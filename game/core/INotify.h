#pragma once
// A scene component that adds reminders when the app goes to the background.

#include <vector>

#include "game/core/Notification.h"

class INotify {
public:
    virtual ~INotify() = default;
    virtual void CompileNotifications(std::vector<Notification>& notifications) = 0;
};
