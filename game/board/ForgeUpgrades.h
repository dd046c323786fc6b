#pragma once
// The gold upgrades of the current shop as the board sees them. The upgrade controller on the
// board's object implements it.

class ForgeUpgrades {
public:
    // The shop's cost curve; the upgrades load the shop's levels into the board.
    virtual void Setup(int costStart, float expMult) = 0;
    // The lowest next price among the upgrades that may still be bought.
    virtual double GetCheapestUpgrade() const = 0;

protected:
    ~ForgeUpgrades() = default;
};
