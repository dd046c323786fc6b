/*
 * Keeps the reset flag in the current runtime, false until a caller sets it through the reference.
 */
#include "game/core/PrestigeState.h"

#include "engine/core/Runtime.h"

namespace {

struct PrestigeFlag {
    bool resetting = false;
};

}  // namespace

bool& PrestigeState::Resetting() { return engine::Runtime::Current().State<PrestigeFlag>().resetting; }
