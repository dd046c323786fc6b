#pragma once
// What the timed bonuses and the boosts set on the board while they run, and whether its effects
// are to play. The board implements it.

class BoardBoosts {
public:
    // The doubled income of the x2 bonus.
    virtual void ActivateX2Boost() = 0;
    virtual void DeactivateX2Boost() = 0;
    // The forge's level boost; the reset sets it back to none.
    virtual void SetLevelBoost(int boost) = 0;
    virtual void ResetLevelBoost() = 0;
    virtual void SetSpeedMultiplier(float value) = 0;
    virtual void SetIncomeMultiplier(float value) = 0;
    virtual void SetMergeBoost(int boost) = 0;
    virtual void FillSelectedSlots(int count) = 0;
    // Effects stay off.
    virtual bool LowQuality() const = 0;

    // The board of the current scene, null when there is none.
    static BoardBoosts* Find();

protected:
    ~BoardBoosts() = default;
};
