#pragma once
// The runes the board's tiles read and the inventory their runes go back to. The rune manager
// implements it and tells the board how to find it; the board works without one.

#include <functional>
#include <string>

#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"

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

    // The inventory of the current runtime, null when none was made known.
    static RuneInventory* Find();
    static void SetFinder(std::function<RuneInventory*()> finder);

protected:
    ~RuneInventory() = default;
};
