#pragma once
// Base of the scene-object pools: a pool fills itself when it wakes.

#include "engine/scene/Behaviour.h"

namespace Vorn::General {

class ObjectPool : public engine::Behaviour {
    VORN_CLASS(ObjectPool, engine::Behaviour)

public:
    // Once; later calls do nothing.
    virtual void InitializePool() = 0;
    // Takes every object back.
    virtual void Reset() = 0;

protected:
    void Awake() override { InitializePool(); }
};

}  // namespace Vorn::General
