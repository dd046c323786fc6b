#pragma once
// Engine frames with the broadcaster's per-frame and late-frame events raised in them, in the
// order the broadcaster raises them: after the frame's scene loads and time step.

#include "framework/general/BehaviourEventBroadcaster.h"
#include "support/EngineTest.h"

namespace testing_support {

class BroadcastFrameTest : public EngineTest {
protected:
    void BroadcastFrame(float dt = kFrame) {
        Step(dt);
        Vorn::General::BehaviourEventBroadcaster::UpdateAction().Invoke();
        Vorn::General::BehaviourEventBroadcaster::LateFrameAction().Invoke();
    }
    void BroadcastFrames(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) BroadcastFrame(dt);
    }
    // The frame in which a scene loads; the scene manager raises its loaded notification first.
    void BroadcastLoadFrame(float dt) {
        engine::SceneManager::LoadScene(sceneName);
        BroadcastFrame(dt);
    }

    const char* sceneName = "Level";
    int sceneIndex = AddScene(sceneName);
};

}  // namespace testing_support
