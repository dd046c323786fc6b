#pragma once
// Base of the framework's own screen UI (the loading screen, the account-choice screen), made
// from a template in "Vorn/" by UiController and kept across scene loads.

#include "engine/scene/Behaviour.h"

namespace engine {
class Canvas;
}

namespace Vorn::UI {

class UiCanvas : public engine::Behaviour {
    VORN_CLASS(UiCanvas, engine::Behaviour)

public:
    // The canvas on the same object, looked up on the first call and kept.
    engine::Canvas* Canvas();

private:
    engine::Canvas* cachedCanvas = nullptr;
};

}  // namespace Vorn::UI
