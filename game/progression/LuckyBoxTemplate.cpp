/*
 * Holds the arithmetic of a box: its rune count and the weighted draw of a rune tier.
 */
#include "game/progression/LuckyBoxTemplate.h"

#include <numeric>

#include "engine/random/Random.h"

int LuckyBoxTemplate::Count() const { return std::accumulate(format.begin(), format.end(), 0); }

Tier LuckyBoxTemplate::GetRandomTier() const {
    // The roll is scaled by the sum, so weights need not add up to 100. With 40, 35, 20, 5, 0 and
    // a random value of 0.8 the roll is 80; less 40 and 35 it is 5, which fits within 20 and gives
    // tier 2.
    float roll = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f) * engine::Random::Value();
    for (std::size_t i = 0; i < probabilities.size() && i < TierNames.size(); ++i) {
        if (roll <= probabilities[i]) return static_cast<Tier>(i);
        roll -= probabilities[i];
    }
    return Tier::Common;
}
