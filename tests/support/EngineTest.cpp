/*
 * Drives the engine frame by frame for a test. A test lists a scene with AddScene(), loads it by
 * name with LoadNow() and then moves time on; each of these frames goes through Step(). The log
 * helpers read the capture that the constructor switches on.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "app/core/ProgramLists.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/storage/DataFolders.h"

namespace testing_support {

// The data folder and the runtime are members, so both exist before this body runs and the
// settings below come after the fresh runtime.
EngineTest::EngineTest() {
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);
    engine::UseTypeRegistry(app::ProgramTypes());
    engine::DataFolders::SetPersistent(ownDataFolder.Path());
}

int EngineTest::AddScene(std::string name, std::function<void(engine::Scene&)> build) {
    engine::SceneManager::AddToBuildList(std::move(name), std::move(build));
    // The new scene is the last one: with two listed before, the count becomes 3 and the index is
    // 2.
    return engine::SceneManager::BuildListCount() - 1;
}

engine::Scene EngineTest::LoadNow(std::string_view name, engine::LoadSceneMode mode) {
    engine::Scene scene = engine::SceneManager::LoadScene(name, mode);
    Step();
    return scene;
}

void EngineTest::Step(float dt) { engine::FrameLoop::Step(dt); }

void EngineTest::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void EngineTest::AdvanceSeconds(double seconds, float dt) {
    // The small slack absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame.
    double end = engine::Time::UnscaledTime() + seconds - 1e-9;
    while (engine::Time::UnscaledTime() < end) Step(dt);
}

void EngineTest::GoToBackground() { engine::Application::GoToBackground(); }
void EngineTest::ComeBack() { engine::Application::ComeBack(); }

const std::vector<engine::LogLine>& EngineTest::CapturedLog() const { return engine::Log::Captured(); }

bool EngineTest::LogContains(std::string_view text) const { return engine::Log::AnyContaining(text); }

std::size_t EngineTest::ErrorCount() const {
    const auto& log = CapturedLog();
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [](const auto& line) { return line.level == engine::LogLevel::Error; }));
}

}  // namespace testing_support
