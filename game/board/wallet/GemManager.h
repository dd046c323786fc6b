#pragma once
// The gem service of play: every gem added or spent goes through here so that it is reported
// to analytics as a resource event ("Gems", the item type and the source or sink id).
//
//   if (GemManager::SpendGems(25, "quickMerge", "Boost")) ...

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/board/wallet/CustomGemSource.h"

class GemManager : public engine::Behaviour {
    VORN_CLASS(GemManager, engine::Behaviour)

public:
    // Nothing for 0 or fewer gems.
    static void AddGems(float gems, std::string_view sourceId, std::string_view itemType);
    // False, and nothing changes, when the player has fewer gems.
    static bool SpendGems(float gems, std::string_view sinkId, std::string_view itemType);
    // The event alone, for gems added by another path.
    static void ReportGemsAdded(float gems, std::string_view sourceId, std::string_view itemType);
    static double CurrentGems();

    // For scene events: the grant of the source with that id; nothing for an unknown id.
    void AddCustomGems(std::string_view id);

    // Scene data; for a repeated id the first source counts.
    std::vector<CustomGemSource> customGemSources;

protected:
    void Awake() override;

private:
    std::map<std::string, CustomGemSource, std::less<>> sourceDictionary;
};
