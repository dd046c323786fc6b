#pragma once
// The shops as the shops screen lists, unlocks and enters them. The board implements it.

#include <vector>

#include "game/board/tuning/ForgeShop.h"

class ShopListing {
public:
    virtual const std::vector<ForgeShop>& GetForgeShops() const = 0;
    virtual int CurrentShop() const = 0;
    virtual bool GetShopUnlocked(int index) const = 0;
    virtual bool GetShopUnlockable(int index) const = 0;
    virtual double GetCostToUnlock(int index) const = 0;
    // The gold per second a shop earned when it was last left; 0 outside the shops.
    virtual double GetShopIncome(int index) const = 0;
    // The current shop's income as the last second's routine gathered it.
    virtual double GetLastConsolidatedIncome() const = 0;
    virtual double GlobalIncomeMultiplier() const = 0;
    virtual bool HasRunes(int index) const = 0;
    virtual void UnlockShop(int index) = 0;
    // Fades the board out, selects the shop, fades back in.
    virtual void Transition(int to) = 0;
    // The shop's stored runes go back to the inventory.
    virtual void RemoveRunesFromShop(int index) = 0;

    // The board of the current scene, null when there is none.
    static ShopListing* Find();

protected:
    ~ShopListing() = default;
};
