/*
 * Keeps the current ColourHelper for the running Runtime and fills its tier colours from the
 * tuning file. Awake registers the newest helper and loads the colours, while Instance searches
 * the scenes only when no helper is registered and remembers what it finds.
 */
#include "game/board/visuals/ColourHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "game/core/TuningFile.h"

namespace {

struct ColourHelperState {
    // Held weakly, so this record does not own the helper.
    engine::WeakRef<ColourHelper> instance;
};

ColourHelperState& State() { return engine::Runtime::Current().State<ColourHelperState>(); }

}  // namespace

ColourHelper* ColourHelper::Instance() {
    ColourHelperState& state = State();
    if (!state.instance) state.instance = engine::FindObjectOfType<ColourHelper>(true);
    return state.instance.Get();
}

void ColourHelper::Awake() {
    State().instance = this;
    LoadTierColours();
}

engine::Color ColourHelper::GetTierColour(Tier tier) const {
    switch (tier) {
        case Tier::Uncommon:
            return uncommonColour;
        case Tier::Rare:
            return rareColour;
        case Tier::Epic:
            return epicColour;
        case Tier::Legendary:
            return legendaryColour;
        default:
            return commonColour;
    }
}

void ColourHelper::LoadTierColours() {
    TuningFile file("TierColours");
    const auto& root = file.Root();
    // All five colours are read before any member is assigned, so a refused file cannot leave a
    // mix of old and new colours. The order here must match the indexes used below.
    const engine::Color loaded[] = {file.Colour(root, "commonColour", "tiers"),
                                    file.Colour(root, "uncommonColour", "tiers"),
                                    file.Colour(root, "rareColour", "tiers"), file.Colour(root, "epicColour", "tiers"),
                                    file.Colour(root, "legendaryColour", "tiers")};
    if (!file.LogProblems()) {
        engine::Log::Warning("ColourHelper: " + file.Label() + " refused; the built-in tier colours stay");
        return;
    }
    commonColour = loaded[0];
    uncommonColour = loaded[1];
    rareColour = loaded[2];
    epicColour = loaded[3];
    legendaryColour = loaded[4];
}
