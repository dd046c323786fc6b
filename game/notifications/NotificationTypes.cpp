/*
 * Enters NotificationController in the type registry under a name equal to its class name.
 */
#include "game/notifications/NotificationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/notifications/NotificationController.h"

void RegisterNotificationTypes(engine::TypeRegistry& registry) {
    registry.Class<NotificationController>("NotificationController");
}
