#pragma once
// Fixture for tests that run frames: a fresh runtime per test with the log captured and a data
// folder of its own (a test that wants another sets it), a build list helper, frame stepping
// with chosen deltas and the background/return switches.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "support/TemporaryFolder.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest();

    // Appends a scene to the build list; returns its build index.
    int AddScene(std::string name, std::function<void(engine::Scene&)> build = {});
    // Asks for the load and steps one frame so it has happened.
    engine::Scene LoadNow(std::string_view name, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

    void Step(float dt = kFrame);
    void StepFrames(int frames, float dt = kFrame);
    // Steps frames of `dt` until at least `seconds` of real time have passed.
    void AdvanceSeconds(double seconds, float dt = kFrame);

    void GoToBackground();
    void ComeBack();

    const std::vector<engine::LogLine>& CapturedLog() const;
    bool LogContains(std::string_view text) const;
    std::size_t ErrorCount() const;

    // Removed after the runtime, which may still write to it as it ends.
    TemporaryFolder ownDataFolder;
    engine::Runtime runtime;
};

}  // namespace testing_support
