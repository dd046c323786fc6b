#include "app/core/ProgramLists.h"

namespace app {

std::vector<engine::SceneDef> ProgramBuildList() {
    return {
        {"Game", [](engine::Scene&) {}},
    };
}

std::vector<engine::LoadInitialiser> ProgramLoadInitialisers() { return {}; }

}  // namespace app
