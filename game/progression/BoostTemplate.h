#pragma once
// One boost kind's variants from assets/Tuning/Boosts.json, drawn by weight, and its
// supercharged form:
//
//   {"boosts": [{"type": "Speed", "icon": "boost_speed", "colour": [0.3, 0.6, 1],
//                "variants": [{"probability": 3, "magnitude": 2, "time": 30}, ...],
//                "supercharge": {"magnitude": 5, "time": 60}}, ...]}
//
// A table with any problem is refused as a whole (every problem logged): the game then offers
// no boosts rather than guessed ones.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/progression/Boost.h"

class TuningFile;

class BoostTemplate {
public:
    BoostType boostType = BoostType::Level;
    std::vector<BoostDataWrapper> boostConfigs;
    MagnitudeTimePair superchargeConfig;
    std::string boostIcon;
    engine::Color associatedColour = engine::Color::White();

    // A variant by weight; the first when the draw falls through (logged).
    MagnitudeTimePair GetRandomTemplate() const;
    Boost GetBoost(bool super) const;

    // Empty, with the problems kept in the file, when refused.
    static std::vector<BoostTemplate> ReadTemplates(TuningFile& file);
};
