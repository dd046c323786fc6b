#pragma once
// One rune cell: a rune kind's pictures and how many are held, faded while none is. A tap
// selects the kind on its rune screen.

#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"
#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"
#include "game/progression/RuneFace.h"

namespace engine {
class Text;
}
class RuneSelectionMenu;

class RuneSlot : public engine::Behaviour {
    VORN_CLASS(RuneSlot, engine::Behaviour)

public:
    static constexpr float EmptyAlpha = 0.5f;

    void Setup(RuneEffect runeEffect, Tier runeTier, RuneSelectionMenu* menu);
    // With the cell's own effect and tier.
    void SetupInPlace(RuneSelectionMenu* menu) { Setup(effect, tier, menu); }
    void SetCount();
    // An empty socket: no pictures.
    void SetEmpty();
    void SelectRune();
    // One more rune of the cell's kind, through the menu; a developer aid.
    void DEBUGAddOne();

    RuneFace face;
    engine::Text* countText = nullptr;
    engine::WeakRef<RuneSelectionMenu> menuRef;
    RuneEffect effect = RuneEffect::Earnings;
    Tier tier = Tier::Common;
};
