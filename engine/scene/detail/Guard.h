#pragma once
// Runs engine-called code so that an exception is logged and the caller goes on, as each
// callback of a frame must not stop the others. `describe` names the code, only when it threw.

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

template <class Call, class Describe>
void Guard(Call&& call, Describe&& describe) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(describe()) + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + std::string(describe()));
    }
}

}  // namespace engine::detail
