/*
 * Keeps the notation choice in the current runtime, false at first, and returns it by reference.
 */
#include "game/board/wallet/NumberStyle.h"

#include "engine/core/Runtime.h"

namespace {

struct NumberStyleState {
    bool scientific = false;
};

}  // namespace

bool& NumberStyle::Scientific() { return engine::Runtime::Current().State<NumberStyleState>().scientific; }
