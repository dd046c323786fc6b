// The forge: the spawn timer, the fills and the forge level.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/board/CenterToObject.h"
#include "game/board/ForgeCurves.h"
#include "game/board/MergeManager.h"
#include "game/screens/AudioManager.h"

int MergeManager::EmptyForgeIndex() const { return std::min(currentStartIndex + artificialIncrease, GetMaxIndex()); }

void MergeManager::SetupSpeed(int level) { spawnTime = ForgeCurves::SpawnSeconds(maxSpawnTime, level); }
void MergeManager::SetupGemChance(int level) { gemMergeChance = ForgeCurves::GemMergeChance(level); }
void MergeManager::SetupDoubleChance(int level) { doubleSpawnChance = ForgeCurves::DoubleSpawnChance(level); }
void MergeManager::SetupLevelBoostChance(int level) { spawnHigherChance = ForgeCurves::LevelBoostChance(level); }

// One spawn attempt per frame at most (two with the double roll): a long frame's excess stays in
// the timer and arrives over the following frames.
void MergeManager::SpawnStep(float deltaTime) {
    if (clickCooldown > 0) clickCooldown -= deltaTime;
    if (timeSinceTap < 2) {
        timeSinceTap += deltaTime;
        if (timeSinceTap >= 1 && forgeBurst && forgeBurst->IsPlaying()) forgeBurst->Stop();
    }
    if (currentTime >= spawnTime) {
        if (TryAddItem()) {
            if (engine::Random::ValueBelowOne() < doubleSpawnChance) TryAddItem();
            spawnRate = GetNextSpawnRate();
            currentTime -= spawnTime;
        }
    } else if (!spawnPaused) {
        currentTime += deltaTime * speedMult * spawnRate;
    }
    if (countdownSlider && spawnTime > 0) countdownSlider->SetValue(currentTime / spawnTime);
}

bool MergeManager::TryAddItem() {
    const bool oneHigher = engine::Random::ValueBelowOne() < spawnHigherChance;
    return std::any_of(allSlots.begin(), allSlots.end(), [&](CenterToObject* slot) { return slot->TryAddItem(oneHigher); });
}

void MergeManager::FillSlots(int count) {
    for (int i = 0; i < count; ++i) TryAddItem();
}

void MergeManager::FillSelectedSlots(int count) {
    int added = 0;
    for (std::size_t i = 0; i < allSlots.size() && added < count; ++i)
        if (TryAddItem()) ++added;
}

void MergeManager::FillShop() {
    for (CenterToObject* slot : allSlots)
        if (slot->State() == TileState::Empty) slot->SetupAtIndex(EmptyForgeIndex(), false);
}

float MergeManager::GetNextSpawnRate() {
    if (CenterToObject* previous = GetSlot(lastActiveSlot)) previous->SetAsActiveSlot(false);
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        if (allSlots[i]->State() != TileState::Empty) continue;
        allSlots[i]->SetAsActiveSlot(true);
        lastActiveSlot = static_cast<int>(i);
        return allSlots[i]->SpawnRate();
    }
    lastActiveSlot = -1;
    return 1;
}

void MergeManager::UpdateAllEmptySlots() {
    for (CenterToObject* slot : allSlots) slot->UpdateEmpty();
}

void MergeManager::LoadForgeLevel(int level) {
    currentStartIndex = level;
    UpdateAllEmptySlots();
    SetDisplayIndex(currentStartIndex);
    CheckForAppendix();
}

bool MergeManager::IncreaseForgeLevel() {
    if (currentStartIndex >= GetMaxIndex()) return false;
    ++currentStartIndex;
    UpdateAllEmptySlots();
    SetDisplayIndex(currentStartIndex);
    ResolveMerge();
    CheckForAppendix();
    return true;
}

void MergeManager::ResetDisplayObject() {
    if (displayObj && displayObj->ItemIndex() != currentStartIndex) SetDisplayIndex(currentStartIndex);
}

void MergeManager::SetDisplayIndex(int itemIndex) {
    if (!displayObj) return;
    displayObj->SetAsDisplay();
    displayObj->SetupAtIndex(itemIndex, false);
}

void MergeManager::SetLevelBoost(int boost) {
    artificialIncrease = boost;
    UpdateAllEmptySlots();
}

void MergeManager::ResetLevelBoost() { SetLevelBoost(0); }

void MergeManager::SetSpeedMultiplier(float value) { speedMult = std::max(value, 1.0f); }

void MergeManager::PauseSpawn(bool paused) { spawnPaused = paused; }

void MergeManager::AccelerateForge() {
    if (clickCooldown > 0) return;
    if (forgeEffect) forgeEffect->Emit(LowQuality() ? 3 : 6);
    if (forgeBurst && !forgeBurst->IsPlaying() && !Flags().powerSaver) forgeBurst->Play();
    currentTime = std::min(spawnTime, currentTime + spawnTime / 15);
    clickCooldown = 0.1f;
    timeSinceTap = 0;
    AudioManager::Play("Click", 0.25f);
    if (forgeButton) forgeButton->SetTrigger("press");
}
