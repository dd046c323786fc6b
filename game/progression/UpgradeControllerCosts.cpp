// The cost curves. The shop's multiplier is a float, and the exponents of the speed and chance
// curves are worked out in single precision before exp widens them, as the shipped prices were
// always computed: each step is kept in a float variable so that its rounding happens there.
#include <cmath>

#include "game/progression/UpgradeController.h"

namespace {

double ExpOf(float exponent) { return std::exp(static_cast<double>(exponent)); }

// (level + start) x slope + offset, rounded to a float after each step.
float ChanceExponent(int level, int start, float slope, float offset) {
    const float steps = static_cast<float>(level + start);
    const float sloped = steps * slope;
    return sloped + offset;
}

}  // namespace

double UpgradeController::GetPowMult(int level) const {
    if (expMultiplier <= 1) return 1;
    return std::pow(static_cast<double>(expMultiplier), level);
}

double UpgradeController::GetForgeCost(int level) const {
    const double exponent = level + costStartIndex + 2;
    return GetPowMult(level) * (std::exp(exponent) * ((std::pow(level + 2.0, 1.05) * 0.5) * 1750.0));
}

double UpgradeController::GetSpeedCost(int level) const {
    const float halfStep = static_cast<float>(level) + 0.5f;
    const float exponent = halfStep + static_cast<float>(costStartIndex);
    return (ExpOf(exponent) * 10000.0) * GetPowMult(level);
}

double UpgradeController::GetGemCost(int level) const {
    return (ExpOf(ChanceExponent(level, costStartIndex, 1.05f, 1.25f)) * 15000.0) * GetPowMult(level);
}

double UpgradeController::GetDoubleCost(int level) const {
    return (ExpOf(ChanceExponent(level, costStartIndex, 1.1f, 1.5f)) * 20000.0) * GetPowMult(level);
}

double UpgradeController::GetLevelBoostCost(int level) const {
    return (ExpOf(ChanceExponent(level, costStartIndex, 1.25f, 1.5f)) * 25000.0) * GetPowMult(level);
}

double UpgradeController::Cost(Upgrade upgrade, int level) const {
    switch (upgrade) {
        case Upgrade::Forge:
            return GetForgeCost(level);
        case Upgrade::Speed:
            return GetSpeedCost(level);
        case Upgrade::Gem:
            return GetGemCost(level);
        case Upgrade::Double:
            return GetDoubleCost(level);
        case Upgrade::LevelBoost:
            return GetLevelBoostCost(level);
    }
    return 0;
}
