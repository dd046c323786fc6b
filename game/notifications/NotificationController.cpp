#include "game/notifications/NotificationController.h"

#include "game/core/SceneInstance.h"

NotificationController* NotificationController::Instance() { return SceneInstance<NotificationController>::Get(); }
