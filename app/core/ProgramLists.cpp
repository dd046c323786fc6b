#include "app/core/ProgramLists.h"

#include "framework/core/FrameworkLoadInitialisers.h"
#include "framework/core/ProgramTypes.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameTypes.h"

namespace app {

std::vector<engine::SceneDef> ProgramBuildList() {
    return {
        {GameScene::Name, [](engine::Scene& scene) { GameScene::Build(scene); }},
    };
}

std::vector<engine::LoadInitialiser> ProgramLoadInitialisers() { return Vorn::Core::FrameworkLoadInitialisers(); }

std::shared_ptr<const engine::TypeRegistry> ProgramTypes() {
    // Immutable once built, so one registry serves every runtime of the process.
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterGameTypes);
    return types;
}

}  // namespace app
