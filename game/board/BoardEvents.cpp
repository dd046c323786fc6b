/*
 * Keeps the events in the runtime's state, not in a global.
 */
#include "game/board/BoardEvents.h"

#include "engine/core/Runtime.h"

BoardEvents& BoardEvents::Current() { return engine::Runtime::Current().State<BoardEvents>(); }
