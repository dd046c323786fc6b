#pragma once
// Registers the game's notification classes.

namespace engine {
class TypeRegistry;
}

void RegisterNotificationTypes(engine::TypeRegistry& registry);
