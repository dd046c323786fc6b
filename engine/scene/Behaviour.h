#pragma once
// The scripted component: override the callbacks you need. The engine calls them, each behind
// a guard that logs an exception and goes on with the next component:
//   Awake       once, when its object is first active (after the whole scene or template is built)
//   OnEnable    each time it becomes enabled and active
//   Start       once, in the start phase of the first frame it is enabled, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable   each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy   once, when it is destroyed, if Awake ran
//   OnApplicationFocus / OnApplicationPause   between frames, while enabled and active
//   OnApplicationQuit   after the last frame
// The empty Update and LateUpdate below note that the behaviour has none of its own, so that
// the frame calls them no more; an override must not call them.

#include <cstdint>

#include "engine/routine/RoutineSet.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
struct Lifecycle;
struct SceneRegistry;
}  // namespace detail

class Behaviour : public Component {
    VORN_CLASS(Behaviour, Component)

public:
    Behaviour* AsBehaviour() override { return this; }
    const Behaviour* AsBehaviour() const override { return this; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const;

    // Routines run while the object is active (even when this behaviour is disabled) and are
    // stopped when it is deactivated or destroyed. Starting one on an inactive object is
    // refused with an error line.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle) { routines.Stop(handle); }
    void StopAllCoroutines() { routines.StopAll(); }
    std::size_t RunningCoroutineCount() const { return routines.Count(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void DestroyNow() override;

private:
    friend struct detail::Lifecycle;
    friend struct detail::SceneRegistry;

    bool enabled = true;
    bool awoken = false;
    bool enableDelivered = false;  // OnEnable ran without its OnDisable yet
    bool started = false;
    bool ownUpdate = true;  // until the empty one is called
    bool ownLateUpdate = true;
    std::uint32_t listPosition = 0;  // in the scene registry's behaviour list, while it is kept
    RoutineSet routines;
};

}  // namespace engine
