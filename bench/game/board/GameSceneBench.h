#pragma once
// The shipped game scene in a runtime of its own, as the player starts it: the program's types
// and load initialisers, a scratch data folder, a fake clock that benchmarks move, and the log
// kept quiet.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/core/ProgramLists.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolders.h"
#include "engine/time/FakeClock.h"

namespace gamescenebench {

class GameSceneRun {
public:
    GameSceneRun() {
        std::string pattern = (std::filesystem::temp_directory_path() / "forge-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::UseTypeRegistry(app::ProgramTypes());
        engine::DataFolders::SetPersistent(folder);
        clock = &engine::FakeClock::Install();
        runtime.SetLoadInitialisers(app::ProgramLoadInitialisers());
        engine::SceneManager::SetBuildList(app::ProgramBuildList());
        engine::SceneManager::LoadScene(0);
        Frames(2);
    }
    ~GameSceneRun() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::FrameLoop::Step(Frame);
    }

    static constexpr float Frame = 1.0f / 60.0f;

    std::filesystem::path folder;
    engine::Runtime runtime;
    engine::FakeClock* clock = nullptr;
};

}  // namespace gamescenebench
