#pragma once
// The one persistent component that receives the engine's per-frame, focus and pause callbacks
// and re-raises each as a static event, so that the framework's static modules can follow
// them. It is created at the first valid scene; before that none of these events is raised.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Vorn::General {

class BehaviourEventBroadcaster : public engine::Behaviour {
    VORN_CLASS(BehaviourEventBroadcaster, engine::Behaviour)

public:
    // Put into each valid scene as it loads: its start pass follows the creation of the
    // scene's own objects.
    class SceneStartTrigger : public engine::Behaviour {
        VORN_CLASS(SceneStartTrigger, engine::Behaviour)

    public:
        engine::Event<> startAction;

    protected:
        void Start() override { startAction.Invoke(); }
    };

    // Every frame, unless quitting.
    static engine::Event<>& UpdateAction();
    // Every frame after all per-frame work, unless quitting.
    static engine::Event<>& LateFrameAction();
    // The engine has no immediate-mode GUI pass, so this is never raised.
    static engine::Event<>& GuiPassAction();
    static engine::Event<bool>& ApplicationFocusAction();
    static engine::Event<bool>& ApplicationPauseAction();
    // After the last frame, when the application quits; IsQuitting is true from then on.
    static engine::Event<>& ApplicationQuitAction();
    // Once per valid scene, at the first start pass after the scene loaded.
    static engine::Event<>& SceneStartAction();
    static bool IsQuitting();

    // Load initialiser: creates the broadcaster at the first valid scene and a start trigger
    // in every valid scene.
    static void Initialize();

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Vorn::General
