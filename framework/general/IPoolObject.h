#pragma once
// An object a pool hands out: it raises LifespanEndAction with itself when it is done, and the
// pool takes it back.

#include "engine/core/Event.h"

namespace Vorn::General {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual engine::Event<IPoolObject*>& LifespanEndAction() = 0;
    // Called as the pool takes the object back, before it is deactivated.
    virtual void OnReturnToPool() = 0;
};

}  // namespace Vorn::General
