#pragma once
// Base of scene components whose values a remote configuration may set.

#include "engine/scene/Behaviour.h"

namespace Vorn::RemoteConfig {

class RemoteValueComponent : public engine::Behaviour {
    VORN_CLASS(RemoteValueComponent, engine::Behaviour)

protected:
    RemoteValueComponent() = default;
};

}  // namespace Vorn::RemoteConfig
