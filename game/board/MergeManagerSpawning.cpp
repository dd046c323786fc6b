// The forge: its level, the upgrades' settings of its timer (ForgeTimer), the fills and taps.
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/screens/AudioManager.h"

// Drives the forge: the manager keeps the level in currentStartIndex, while the spawner and its
// timer hold chances, speed and progress. SpawnStep advances the timer and the countdown, and
// AccelerateForge passes on taps. A change of level or boost must reach the empty slots through
// UpdateAllEmptySlots, and a change of level also the display tile and the appendix markers. The
// level is therefore set first, as this method and the later steps read it.
int MergeManager::EmptyForgeIndex() const { return spawner.Timer().ForgeIndex(currentStartIndex, GetMaxIndex()); }

// The base time comes from maxSpawnTime, so that has to be set before this call; the other three
// settings depend on the level alone.
void MergeManager::SetupSpeed(int level) { spawner.Timer().SetupSpeed(maxSpawnTime, level); }
void MergeManager::SetupGemChance(int level) { spawner.Timer().SetupGemChance(level); }
void MergeManager::SetupDoubleChance(int level) { spawner.Timer().SetupDoubleChance(level); }
void MergeManager::SetupLevelBoostChance(int level) { spawner.Timer().SetupLevelBoostChance(level); }

void MergeManager::SpawnStep(float deltaTime) {
    // The burst that AccelerateForge starts is ended here, once the spawner's step reports true.
    if (spawner.Step(deltaTime) && forgeBurst && forgeBurst->IsPlaying()) forgeBurst->Stop();
    const ForgeTimer& forge = spawner.Timer();
    // The slider keeps its last value while there is no valid spawn time.
    if (countdownSlider && forge.SpawnTime() > 0) countdownSlider->SetValue(forge.Progress());
}

bool MergeManager::TryAddItem() { return spawner.TryAddItem(); }
void MergeManager::FillSlots(int count) { spawner.FillSlots(count); }
void MergeManager::FillSelectedSlots(int count) { spawner.FillSelectedSlots(count); }
void MergeManager::FillShop() { spawner.FillShop(EmptyForgeIndex()); }
float MergeManager::GetNextSpawnRate() { return spawner.NextSpawnRate(); }
void MergeManager::UpdateAllEmptySlots() { spawner.UpdateAllEmptySlots(); }

// Sets a given level without ResolveMerge, so items below it stay on the board as they are;
// IncreaseForgeLevel is the one that clears them away.
void MergeManager::LoadForgeLevel(int level) {
    currentStartIndex = level;
    UpdateAllEmptySlots();
    SetDisplayIndex(currentStartIndex);
    CheckForAppendix();
}

bool MergeManager::IncreaseForgeLevel() {
    // At the top level nothing changes and the caller gets false: with a maximum of 40, the step
    // from 39 to 40 is the last.
    if (currentStartIndex >= GetMaxIndex()) return false;
    ++currentStartIndex;
    UpdateAllEmptySlots();
    SetDisplayIndex(currentStartIndex);
    ResolveMerge();
    // Needed even though each merge refreshes the markers: ResolveMerge also raises single
    // leftover tiles without a merge, and may find nothing to merge at all.
    CheckForAppendix();
    return true;
}

void MergeManager::ResetDisplayObject() {
    // Skips the setup when the display already shows the right item.
    if (displayObj && displayObj->ItemIndex() != currentStartIndex) SetDisplayIndex(currentStartIndex);
}

void MergeManager::SetDisplayIndex(int itemIndex) {
    if (!displayObj) return;
    displayObj->SetAsDisplay();
    displayObj->SetupAtIndex(itemIndex, false);
}

void MergeManager::SetLevelBoost(int boost) {
    spawner.Timer().SetLevelBoost(boost);
    UpdateAllEmptySlots();
}

void MergeManager::ResetLevelBoost() { SetLevelBoost(0); }

void MergeManager::SetSpeedMultiplier(float value) { spawner.Timer().SetSpeedMultiplier(value); }

void MergeManager::PauseSpawn(bool paused) { spawner.Timer().Pause(paused); }

void MergeManager::AccelerateForge() {
    // A tap that the timer refuses gives no particles, sound or button press.
    if (!spawner.Timer().Tap()) return;
    if (forgeEffect) forgeEffect->Emit(LowQuality() ? 3 : 6);
    // The burst depends on power saver alone, while the particle count above follows LowQuality. A
    // burst already playing is not started again.
    if (forgeBurst && !forgeBurst->IsPlaying() && !Flags().powerSaver) forgeBurst->Play();
    AudioManager::Play("Click", 0.25f);
    if (forgeButton) forgeButton->SetTrigger("press");
}
