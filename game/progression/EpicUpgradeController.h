#pragma once
// The gem store. Smallest form: only the question the board's gifts ask, whether some hours
// have passed since the store's reference time. No reference time is kept yet, so no time has
// passed since it.

#include "engine/scene/Behaviour.h"

namespace Vorn::Save {
class SaveValueString;
}

class EpicUpgradeController : public engine::Behaviour {
    VORN_CLASS(EpicUpgradeController, engine::Behaviour)

public:
    // The one in the scene; null when the scene has none.
    static EpicUpgradeController* Instance();

    bool GetHasElapsed(float /*hours*/) const { return false; }

    Vorn::Save::SaveValueString* saveStarterEnd = nullptr;  // "EpicUpgradeControllerStarterEnd", legacy key "starterEnd"
};
