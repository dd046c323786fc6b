#pragma once
// The rune definitions and what the board asks of them: the strength of an effect at a tier
// and its pictures; and the player's runes: counts by effect and tier, crafted up a tier four
// at a time (a Common one for gems) and moved into and out of a tile's sockets. One per game
// scene. The definitions come from Tuning/Runes.json; a refused
// file leaves none, so that every rune is worth nothing rather than a guessed amount.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/board/RuneInventory.h"
#include "game/board/RuneTemplate.h"
#include "game/board/visuals/Tier.h"

namespace engine {
class TypeRegistry;
}
class TuningFile;

namespace Vorn::Save {
class SaveValueString;
}

class RuneManager : public engine::Behaviour, public RuneInventory {
    VORN_CLASS(RuneManager, engine::Behaviour)

public:
    // The one made last, else the first found in the loaded scenes; null without one.
    static RuneManager* Instance();
    // The templates of a rune table; empty, with every problem logged, when refused.
    static std::vector<RuneTemplate> ReadTemplates(TuningFile& file);

    // In percent; 0 for an effect without template or a tier outside its table.
    float GetMagnitude(RuneEffect effect, Tier tier) const override;
    // Sprite names; "" for an effect without template.
    std::string GetSymbol(RuneEffect effect) const override;
    std::string GetBackground(RuneEffect effect) const override;

    // Rebuilds the lookup from allRunes; the first template of an effect wins.
    void BuildTemplates();

    // ---- The inventory (RuneManagerInventory.cpp): a count per effect and tier, stored as
    // "effect~tier~count" entries joined by "#" ("0~0~3#2~1~1"), only counts above 0.
    int GetCount(RuneEffect effect, Tier tier) const override;
    // One more; the caller saves.
    void AddRune(RuneEffect effect, Tier tier) override;
    void Save() override;
    void Load();
    std::string GetInventoryText() const;
    // Unreadable entries and effects or tiers outside their lists are skipped, a negative count
    // is read as 0; each is logged.
    void LoadInventoryText(std::string_view text);

    // ---- Equipping (RuneManagerEquip.cpp).
    void EquipRune(CenterToObject& slot, RuneEffect effect, Tier tier, int index) override;
    void RemoveRune(CenterToObject& slot, int index) override;

    // ---- Crafting (RuneManagerCrafting.cpp): a Common rune costs CommonGemCost gems, a higher
    // tier CraftInputs runes of the tier below.
    static constexpr int CommonGemCost = 25;
    static constexpr int CraftInputs = 4;
    bool GetCanCraft(RuneEffect effect, Tier tier) const;
    // False, with nothing spent, when the runes or gems are short.
    bool CraftRune(RuneEffect effect, Tier tier, bool instantSave);
    // Every effect, Uncommon up to Legendary, each tier as often as it goes; one save.
    void CraftAll();
    bool GetAnyCraftable() const;

    // ---- Texts (RuneManagerTexts.cpp).
    std::string GetDescription(RuneEffect effect, Tier tier) const override;
    std::string GetDescription(RuneEffect effect, float magnitude) const override;
    std::string GetFormattedName(RuneEffect effect, Tier tier) const override;

    std::vector<RuneTemplate> allRunes;
    // Filled by the save registry; the key stands in RuneManagerInventory.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveRuneInventory = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    const RuneTemplate* Find(RuneEffect effect) const;

    std::map<RuneEffect, RuneTemplate> runeTemplates;
    std::array<std::array<int, TierNames.size()>, RuneEffectNames.size()> inventoryMatrix{};
};
