#pragma once
// Keeps its object across scene loads from its creation on.

#include "engine/scene/Behaviour.h"

namespace Vorn::General {

class PersistentComponent : public engine::Behaviour {
    VORN_CLASS(PersistentComponent, engine::Behaviour)

protected:
    void Awake() override;
};

}  // namespace Vorn::General
