#pragma once
// The prestige screen. For now only the flag that other screens read and its stored choice.

#include "engine/scene/Behaviour.h"

namespace Vorn::Save {
class SaveValueInt;
}

class SoulGemMenu : public engine::Behaviour {
    VORN_CLASS(SoulGemMenu, engine::Behaviour)

public:
    // True while a reset runs (or a damaged save is shown): pop-ups wait.
    static bool& resetting();

    // "SoulGemMenuLeaveRunes", filled by the save registry: 1 keeps the runes through a reset.
    Vorn::Save::SaveValueInt* saveLeaveRunes = nullptr;
};
