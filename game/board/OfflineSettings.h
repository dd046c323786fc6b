#pragma once
// What the soul-gem upgrades and grants set on the board's offline progress. The board
// implements it.

class OfflineSettings {
public:
    virtual void SetAutoMergeTime(float time) = 0;
    virtual void SetOfflineEarnings(float value) = 0;
    virtual void SetOfflineRate(float rate) = 0;
    // In hours.
    virtual void IncreaseOfflineTime(int by) = 0;

    // The board of the current scene, null when there is none.
    static OfflineSettings* Find();

protected:
    ~OfflineSettings() = default;
};
