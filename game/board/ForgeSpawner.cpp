/*
 * Turns the timer's due moments into items on the board. Step drives it: a successful spawn picks
 * the active tile again and then spends the timer, while the fills bypass the timer and leave it
 * untouched.
 */
#include "game/board/ForgeSpawner.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "game/board/CenterToObject.h"

bool ForgeSpawner::Step(float deltaTime) {
    const bool stopBurst = timer.TickTaps(deltaTime);
    // On a full board the timer stays due and unspent, so the spawn is tried again on the next
    // call. The double roll happens only after a first item has found room.
    if (!timer.Due()) {
        timer.Advance(deltaTime);
    } else if (TryAddItem()) {
        if (engine::Random::ValueBelowOne() < timer.DoubleChance()) TryAddItem();
        RefreshSpawnRate();
        timer.Spend();
    }
    return stopBurst;
}

bool ForgeSpawner::TryAddItem() {
    const bool oneHigher = engine::Random::ValueBelowOne() < timer.HigherChance();
    // One roll serves the whole search, which ends at the first tile that accepts the item.
    return std::any_of(slots.begin(), slots.end(), [&](CenterToObject* slot) { return slot->TryAddItem(oneHigher); });
}

void ForgeSpawner::FillSlots(int count) {
    for (int i = 0; i < count; ++i) TryAddItem();
}

void ForgeSpawner::FillSelectedSlots(int count) {
    int added = 0;
    for (std::size_t i = 0; i < slots.size() && added < count; ++i)
        if (TryAddItem()) ++added;
}

void ForgeSpawner::FillShop(int forgeIndex) {
    for (CenterToObject* slot : slots)
        if (slot->State() == TileState::Empty) slot->SetupAtIndex(forgeIndex, false);
}

float ForgeSpawner::NextSpawnRate() {
    // The old mark is cleared before the search, so one tile at most stays marked by this spawner;
    // -1 means there is none.
    if (lastActiveSlot >= 0 && lastActiveSlot < static_cast<int>(slots.size()))
        slots[static_cast<std::size_t>(lastActiveSlot)]->SetAsActiveSlot(false);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]->State() != TileState::Empty) continue;
        slots[i]->SetAsActiveSlot(true);
        lastActiveSlot = static_cast<int>(i);
        return slots[i]->SpawnRate();
    }
    lastActiveSlot = -1;
    return 1;
}

void ForgeSpawner::UpdateAllEmptySlots() {
    for (CenterToObject* slot : slots) slot->UpdateEmpty();
}
