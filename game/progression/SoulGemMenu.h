#pragma once
// The prestige screen. Here only the flag other screens read; the prestige issue grows it.

#include "engine/scene/Behaviour.h"

namespace Vorn::Save {
class SaveValueInt;
}

class SoulGemMenu : public engine::Behaviour {
    VORN_CLASS(SoulGemMenu, engine::Behaviour)

public:
    // True while a reset runs (or a damaged save is shown): pop-ups wait.
    static bool& resetting();

    Vorn::Save::SaveValueInt* saveLeaveRunes = nullptr;  // "SoulGemMenuLeaveRunes", legacy key "leaveRunes"
};
