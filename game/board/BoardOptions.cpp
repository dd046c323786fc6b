/*
 * Fetches the flags by reference, so a change reaches later readers.
 */
#include "game/board/BoardOptions.h"

#include "engine/core/Runtime.h"

BoardOptions& BoardOptions::Current() { return engine::Runtime::Current().State<BoardOptions>(); }
