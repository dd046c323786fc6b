#pragma once
// One revealed rune of a lucky box: hidden until it scales in, then tappable for its details.

#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"
#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"
#include "game/progression/RuneFace.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class LuckyBoxManager;

class RewardSlot : public engine::Behaviour {
    VORN_CLASS(RewardSlot, engine::Behaviour)

public:
    // With `disableBackground` the background waits for ScaleIn.
    void Setup(RuneEffect runeEffect, Tier runeTier, LuckyBoxManager* controller, bool disableBackground);
    void ScaleIn();
    // The cell's tap: the rune's details, once the reveal has ended.
    void Select();

    RuneFace face;
    engine::Text* nameText = nullptr;  // the rune's name under its pictures
    engine::WeakRef<LuckyBoxManager> controllerRef;
    RuneEffect effect = RuneEffect::Earnings;
    Tier tier = Tier::Common;
    engine::Animator* runeAnimator = nullptr;
    bool canSelect = false;
};
