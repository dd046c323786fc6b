#pragma once
// The game's modal-screen stack, one per scene. It keeps the open screens (last opened on
// top), closes the top one on the back key, dims the board behind open screens and shows the
// board's decorations, canvases and background particles only while no screen is open.
//
// The board counts as clear when the stack is empty and neither block is set:
//   blockBack   the back key is ignored;
//   blockClose  the board never counts as clear and the back key never leaves the app.
// Every change re-evaluates (ManageParticles); a clear stack first reopens the last minimised
// screen, and raises OnUICleared when it stays clear.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/RoutineSet.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine

class UIGenericWrapper;
class UIParticles;
class UIScreen;
class UIWrapper;

class UIManager final : public engine::Behaviour {
    VORN_CLASS(UIManager, engine::Behaviour)

public:
    using UIClear = engine::Event<>::Handler;

    // Backing alpha while a screen is open, and how long it takes to get there in real time.
    static constexpr float BackingAlpha = 0.45f;
    static constexpr float BackingFadeSeconds = 0.333f;

    // ---- Scene wiring (the backing and both lists are required; particles may be absent)
    UIParticles* particles = nullptr;
    engine::Image* panelBacking = nullptr;
    std::vector<engine::GameObject*> hideObjects;
    std::vector<engine::Canvas*> hideCanvases;

    // The instance of the scene, found (inactive objects included) when none is cached.
    static UIManager* Instance();
    static engine::Event<>& OnUICleared();

    void AddToStack(UIScreen* screen);
    // For an element that is not a UIScreen.
    void AddToStack(UIGenericWrapper wrapper);
    void RemoveFromStack(UIScreen* screen);
    // Removes the top entry when it answers to `id`, else every entry that does.
    void RemoveFromStack(int id);
    bool StackContains(int id) const;
    void MinimiseScreen(UIScreen* screen);

    void SetBlockBack(bool block);
    void SetBlockClose(bool block);
    bool ScreenClear() const;

    // The re-evaluation after every change.
    void ManageParticles();

protected:
    void Awake() override;
    void Update() override;

private:
    bool AnyBlock() const { return blockBack || blockClose; }
    bool ReopenMinimised();
    void OnBackKey();
    void FadeBacking(float alpha, float seconds);

    bool blockBack = false;
    bool blockClose = false;
    // Shared, so an entry stays alive while its own ForceClose removes it from the stack.
    std::vector<std::shared_ptr<UIWrapper>> screens;
    std::vector<engine::WeakRef<UIScreen>> minimised;
};
