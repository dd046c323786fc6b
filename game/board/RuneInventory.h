#pragma once
// The runes the board's tiles read and the inventory their runes go back to. The rune manager
// implements it and tells the board how to find it; the board works without one.

#include <functional>
#include <string>

#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"

class CenterToObject;

class RuneInventory {
public:
    // In percent.
    virtual float GetMagnitude(RuneEffect effect, Tier tier) const = 0;
    // Sprite names.
    virtual std::string GetSymbol(RuneEffect effect) const = 0;
    virtual std::string GetBackground(RuneEffect effect) const = 0;
    // One more; the caller saves.
    virtual void AddRune(RuneEffect effect, Tier tier) = 0;
    virtual void Save() = 0;
    // Held runes of a kind; 0 outside the enumerations.
    virtual int GetCount(RuneEffect effect, Tier tier) const = 0;
    // Puts a held rune into socket `index`, the socket's old rune back into the inventory;
    // nothing moves when none is held. Saves the inventory in every case.
    virtual void EquipRune(CenterToObject& slot, RuneEffect effect, Tier tier, int index) = 0;
    // Takes the rune in socket `index` back into the inventory and saves; an empty socket stays.
    virtual void RemoveRune(CenterToObject& slot, int index) = 0;
    // The localised description filled with the tier's magnitude, or with a given one (summed runes).
    virtual std::string GetDescription(RuneEffect effect, Tier tier) const = 0;
    virtual std::string GetDescription(RuneEffect effect, float magnitude) const = 0;
    // "<tier word> <NAME>" through the localised "runes_runeFormat".
    virtual std::string GetFormattedName(RuneEffect effect, Tier tier) const = 0;

    // The inventory of the current runtime, null when none was made known.
    static RuneInventory* Find();
    static void SetFinder(std::function<RuneInventory*()> finder);

protected:
    ~RuneInventory() = default;
};
