#pragma once
// Each time it is enabled, raises matchEvent when the program runs on runtimePlatform (or,
// with invertMatch, anywhere else) and mismatchEvent otherwise.

#include "engine/core/Event.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/Behaviour.h"

namespace Vorn::General {

class RuntimePlatformListenerAndBroadcaster : public engine::Behaviour {
    VORN_CLASS(RuntimePlatformListenerAndBroadcaster, engine::Behaviour)

public:
    engine::RuntimePlatform runtimePlatform = engine::RuntimePlatform::Android;
    bool invertMatch = false;
    engine::Event<> matchEvent;
    engine::Event<> mismatchEvent;

protected:
    void OnEnable() override;
};

}  // namespace Vorn::General
