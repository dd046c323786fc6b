#pragma once
// The forge's spawning over the board's tiles: its timer, the fills that put new items into
// empty tiles, and the active slot, the first empty one, whose haste sets the timer's rate.

#include <vector>

#include "game/board/ForgeTimer.h"

class CenterToObject;

class ForgeSpawner {
public:
    explicit ForgeSpawner(const std::vector<CenterToObject*>& slots) : slots(slots) {}

    ForgeTimer& Timer() { return timer; }
    const ForgeTimer& Timer() const { return timer; }

    // One frame: at most one spawn when due (two with the double roll), else the timer runs; a
    // long frame's excess stays in the timer. False when the burst of the last tap should stop.
    bool Step(float deltaTime);
    // One new item in the first empty tile, one level higher on the roll.
    bool TryAddItem();
    void FillSlots(int count);
    void FillSelectedSlots(int count);
    // Every empty tile takes an item of the forge's level at once.
    void FillShop(int forgeIndex);
    // Marks the first empty tile as the active one and gives its haste (1 without one).
    float NextSpawnRate();
    void RefreshSpawnRate() { timer.SetSpawnRate(NextSpawnRate()); }
    // The empty tiles show the forge's next item again.
    void UpdateAllEmptySlots();

private:
    const std::vector<CenterToObject*>& slots;
    ForgeTimer timer;
    int lastActiveSlot = -1;
};
