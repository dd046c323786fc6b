// Merge, move and swap of two tiles: the board's side of a drop. Smallest form: no gems,
// statistics, effects or automatic merges.
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/screens/AudioManager.h"

bool MergeManager::Merge(CenterToObject* from, CenterToObject* to, bool silent, bool /*isAuto*/) {
    if (!from || !to || from == to) return false;
    const int level = from->ItemIndex();
    if (level == to->ItemIndex() && from->IsMergeable() && to->IsMergeable() && level < GetMaxIndex()) {
        const int merged = std::min(GetMaxIndex(), level + 1 + mergeBoost);
        from->SetupEmpty();
        to->SetupAtIndex(merged, true);
        if (!silent) spawnRate = GetNextSpawnRate();
        if (merged > highestReached) highestReached = merged;
        if (merged > highestThisRound) {
            highestThisRound = merged;
            SetShopInt(Shop(), "HighestThisRound", highestThisRound);
        }
        if (!silent) AudioManager::Play("merge", 0.5f);
        CheckForAppendix();
        return true;
    }
    if (to->State() == TileState::Empty && !spawnPaused) {
        to->SetupAtIndex(level, false);
        from->SetupEmpty();
    } else if (to->IsActive() && from->IsActive() && !spawnPaused) {
        const int other = to->ItemIndex();
        to->SetupAtIndex(level, false);
        from->SetupAtIndex(other, false);
    } else {
        return false;
    }
    spawnRate = GetNextSpawnRate();
    CheckForAppendix();
    AudioManager::Play("staff", 0.5f);
    return false;
}

// Smallest forms: no appendix markers, and a raised forge level merges nothing.
void MergeManager::CheckForAppendix() {}
void MergeManager::ResolveMerge() {}

// Smallest form: there is no slot menu to open.
void MergeManager::SelectSlot(int /*index*/) {}
