#pragma once
// The floating gold text over a tile when it pays: placed at the tile's screen point, it plays
// its animator's "Popoff" state with the coin sound.

#include "engine/math/Vector3.h"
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

protected:
    void Awake() override;

private:
    engine::Animator* animator = nullptr;
};
