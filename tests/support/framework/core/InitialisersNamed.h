#pragma once
// Only the named framework load initialisers, for tests of modules that rely on those alone: a
// module left out (the privacy sequence's consent dialog, which takes the app's focus) cannot
// change what the test plays.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/core/FrameworkLoadInitialisers.h"

namespace testing_support {

inline std::vector<engine::LoadInitialiser> InitialisersNamed(std::initializer_list<std::string_view> names) {
    std::vector<engine::LoadInitialiser> kept = Vorn::Core::FrameworkLoadInitialisers();
    std::erase_if(kept, [&](const engine::LoadInitialiser& initialiser) {
        return std::find(names.begin(), names.end(), initialiser.name) == names.end();
    });
    return kept;
}

}  // namespace testing_support
