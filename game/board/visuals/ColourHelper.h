#pragma once
// The rarity colours of runes and rewards. One per game scene; the colours come from
// Tuning/TierColours.json, or stay the built-in ones when that file is refused.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/board/visuals/Tier.h"

class ColourHelper : public engine::Behaviour {
    VORN_CLASS(ColourHelper, engine::Behaviour)

public:
    // The one made last, else the first found in the loaded scenes; null without one.
    static ColourHelper* Instance();

    // A value outside the tiers gives the common colour.
    engine::Color GetTierColour(Tier tier) const;
    void LoadTierColours();

    engine::Color commonColour{0.78f, 0.78f, 0.78f};
    engine::Color uncommonColour{0.35f, 0.85f, 0.35f};
    engine::Color rareColour{0.25f, 0.55f, 1.0f};
    engine::Color epicColour{0.7f, 0.3f, 0.95f};
    engine::Color legendaryColour{1.0f, 0.62f, 0.1f};

protected:
    void Awake() override;
};
