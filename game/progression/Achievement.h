#pragma once
// One tiered achievement over one statistic: each tier asks for a value of the statistic and
// pays gems when claimed. `currentTier` counts the tiers claimed; a tier beyond the tables
// takes their last entry.

#include <string>
#include <vector>

class Achievement {
public:
    double GetReqAtTier(int tier) const;
    int GetRewardAtTier(int tier) const;
    // The localised format with {0} = the requirement of that tier as the wallet shows amounts.
    std::string GetFormatedTextAtTier(int tier) const;
    std::string GetDescription() const { return GetFormatedTextAtTier(currentTier); }
    double GetCurrentRequirement() const { return GetReqAtTier(currentTier); }
    int GetCurrentReward() const { return GetRewardAtTier(currentTier); }
    bool IsMax() const { return currentTier >= static_cast<int>(tierRequirements.size()); }
    bool GetHasEnoughForNext(double value) const { return !IsMax() && value >= GetCurrentRequirement(); }

    std::string id;
    std::string format;  // localisation key with one placeholder for the requirement
    std::string statID;
    std::vector<double> tierRequirements;
    std::vector<int> tierRewards;  // gems, one per requirement
    int currentTier = 0;
};
