#pragma once
// The floating gold text over a tile when it pays: placed at the tile's screen point, it plays
// its animator's "Popoff" state with the coin sound. Our engine plays no clips, so the text
// itself rises and fades as that state would, and hides when it is done.

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class Popoff : public engine::Behaviour {
    VORN_CLASS(Popoff, engine::Behaviour)

public:
    void Show(double amount, engine::Vector3 worldPos);
    // Where a world point stands on the main camera's screen; the point itself without a camera.
    static engine::Vector3 ScreenPointOf(engine::Vector3 world);
    // Puts a floating text at the screen point of `world`: its rect on the canvas when it has one.
    static void PlaceAt(engine::Behaviour& text, engine::Vector3 world);

    engine::Text* popoffText = nullptr;
    // The rise in screen pixels and its time: longer than the second between synced payments.
    static constexpr float RisePixels = 60.0f;
    static constexpr float RiseSeconds = 1.2f;

protected:
    void Awake() override;

private:
    engine::Routine Rise(engine::Vector3 from);

    engine::Animator* animator = nullptr;
    engine::RoutineHandle rising;
};
