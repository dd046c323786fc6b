#include "game/notifications/NotificationController.h"

#include "game/board/SceneInstance.h"

NotificationController* NotificationController::Instance() { return SceneInstance<NotificationController>::Get(); }
