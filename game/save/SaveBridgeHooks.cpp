/*
 * Fetches the hooks from the runtime's state, so callers share one set.
 */
#include "game/save/SaveBridgeHooks.h"

#include "engine/core/Runtime.h"

SaveBridgeHooks& SaveBridgeHooks::Current() { return engine::Runtime::Current().State<SaveBridgeHooks>(); }
