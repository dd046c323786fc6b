// Merge, move and swap of two tiles, the search for a pair, the animated merges and the merges
// of a forge-level rise, and the appendix markers of items that can never merge.
#include <algorithm>
#include <map>

#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/haptic/HapticManager.h"
#include "game/board/BoardEvents.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/MergePairs.h"
#include "game/board/NewItemDisplay.h"
#include "game/screens/AudioManager.h"
#include "game/screens/SimpleTutorial.h"

namespace {

using Vorn::Haptic::HapticManager;
using Vorn::Haptic::HapticType;

// Puts one tile onto another as a merge, a move or a swap. The instant, animated and forge-level
// merges here all end in Merge, which keeps the highest-level records and the appendix markers up
// to date. GetMergeable chooses a pair by slot index, AutoMerge applies it at once or starts
// MergeItems, and MergeItems marks both tiles, flies one to the other and then calls Merge. The
// merging member is shared state: its round cancels flights, and it also holds the gem's fade and
// the appendix list.
void PlayHapticUnlessSaving(HapticType type) {
    if (!MergeManager::Flags().powerSaver && HapticManager::HapticEnabled()) HapticManager::Haptic(type);
}

void CompleteTutorial() {
    if (SimpleTutorial* tutorial = SimpleTutorial::Instance()) tutorial->Complete();
}

}  // namespace

// ---- Merge, move and swap

bool MergeManager::Merge(CenterToObject* from, CenterToObject* to, bool silent, bool isAuto) {
    // True means a real merge. A move and a swap return false just like a refusal, so a caller
    // cannot tell these apart by the result. With silent set, the gem, haptic, merged event,
    // spawn-rate refresh, effect and sound are left out, but the records, the new-item screen and
    // the markers are still handled.
    if (!from || !to || from == to) return false;
    const int level = from->ItemIndex();
    // Two equal tiles at the top level fail the last test and fall through to the swap below, so
    // no merge goes past GetMaxIndex.
    if (level == to->ItemIndex() && from->IsMergeable() && to->IsMergeable() && level < GetMaxIndex()) {
        CompleteTutorial();
        const int merged = MergePairs::MergedLevel(level, mergeBoost, GetMaxIndex());
        from->SetupEmpty();
        to->SetupAtIndex(merged, true);
        const bool wonGem = MergePairs::RollsGem(engine::Random::Source(), spawner.Timer().GemChance(), isAuto);
        if (!silent) {
            if (wonGem) MergeAddGem(to);
            if (!isAuto) PlayHapticUnlessSaving(HapticType::Selection);
            BoardEvents::Current().merged.Invoke();
            RefreshSpawnRate();
        }
        // Two separate records: highestReached decides whether the new-item screen opens, while
        // highestThisRound is written to the current shop's stored keys.
        if (merged > highestReached) {
            highestReached = merged;
            ShowNewHighest(to);
        }
        if (merged > highestThisRound) {
            highestThisRound = merged;
            SetShopInt(Shop(), "HighestThisRound", highestThisRound);
        }
        if (!silent) {
            PlayMergeEffect(to->GetTransform()->Position());
            AudioManager::Play("merge", 0.5f);
        }
        CheckForAppendix();
        return true;
    }
    // Moves and swaps need a running forge, while the merge above does not ask about the pause.
    if (to->State() == TileState::Empty && !spawner.Timer().Paused()) {
        to->SetupAtIndex(level, false);
        from->SetupEmpty();
    } else if (to->IsActive() && from->IsActive() && !spawner.Timer().Paused()) {
        // The target's level is saved before it is overwritten: with 3 dropped on 5, the target
        // becomes 3 and the source takes the saved 5.
        const int other = to->ItemIndex();
        to->SetupAtIndex(level, false);
        from->SetupAtIndex(other, false);
    } else {
        return false;
    }
    RefreshSpawnRate();
    CheckForAppendix();
    AudioManager::Play("staff", 0.5f);
    return false;
}

// Without a screen nothing happens, not even the haptic. A tile without a mesh filter passes null
// for mesh and material, and one without an item transform passes zero position, unit scale and
// identity rotation.
void MergeManager::ShowNewHighest(CenterToObject* tile) {
    if (!newItemScreen) return;
    PlayHapticUnlessSaving(HapticType::Light);
    engine::MeshRenderer* renderer =
        tile->meshFilter ? tile->meshFilter->GetComponent<engine::MeshRenderer>() : nullptr;
    const engine::Transform* item = tile->ItemTransform();
    newItemScreen->ShowNewItem(
        tile->meshFilter ? tile->meshFilter->sharedMesh : nullptr, renderer ? renderer->SharedMaterial() : nullptr,
        item ? item->LocalPosition() : engine::Vector3(), item ? item->LocalScale() : engine::Vector3(1, 1, 1),
        item ? item->LocalRotation() : engine::Quaternion::Identity(), GetName(tile->ItemIndex()), tile->Profile());
}

// The event fires even when no sprite or effect is set. White also restores the full alpha that an
// earlier fade took away, so one sprite serves each gem in turn.
void MergeManager::MergeAddGem(CenterToObject* slot) {
    BoardEvents::Current().mergeGemWon.Invoke();
    if (gemSprite) {
        gemSprite->GetTransform()->SetPosition(slot->GetTransform()->Position() + engine::Vector3::Up() * 0.75f);
        gemSprite->color = engine::Color::White();
    }
    if (gemEffect) gemEffect->Emit(10);
    merging.ShowGem();
}

// The gem stays a second over its tile, then fades out in a third of a second.
void MergeManager::FadeGemSprite(float deltaTime) {
    // GemFading stands first so that it receives the frame time on every call, with or without a
    // sprite. Alpha drops by 3 per second: a frame of 0.1 s takes it from 1 to 0.7, and max stops
    // it at 0.
    if (merging.GemFading(deltaTime) && gemSprite && gemSprite->color.a > 0)
        gemSprite->color.a = std::max(0.0f, gemSprite->color.a - 3 * deltaTime);
}

void MergeManager::PlayMergeEffect(engine::Vector3 position) {
    if (!mergeEffect) return;
    mergeEffect->GetTransform()->SetPosition(position + engine::Vector3(0, 0, -1));
    mergeEffect->Emit(30);
}

// ---- The pair to merge

bool MergeManager::GetMergeable(CenterToObject*& from, CenterToObject*& to) const {
    // Both outputs are null whenever the result is false.
    from = to = nullptr;
    std::vector<int> levels;
    levels.reserve(allSlots.size());
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        const CenterToObject* slot = allSlots[i];
        const bool candidate = slot->IsActive() && !slot->IsDragging() && !GetSlotLocked(static_cast<int>(i));
        // Slots that cannot take part still get an entry. This keeps the positions in levels equal
        // to those in allSlots, which the lookup of the found pair below depends on.
        levels.push_back(candidate ? slot->ItemIndex() : MergePairs::NotCandidate);
    }
    const auto pair = MergePairs::Find(levels, GetMaxIndex());
    if (!pair) return false;
    from = allSlots[static_cast<std::size_t>(pair->from)];
    to = allSlots[static_cast<std::size_t>(pair->to)];
    return true;
}

// True means that a pair was found. In the animated case the merge itself is still to come: at
// speed 3 the flight takes about a third of a second.
bool MergeManager::AutoMerge(bool instant) {
    CenterToObject *from = nullptr, *to = nullptr;
    if (!GetMergeable(from, to)) return false;
    if (instant)
        Merge(from, to, true, true);
    else
        StartCoroutine(MergeItems(from, to, 3, nullptr));
    return true;
}

// Each merge keeps the round it started in: a shop switch raises the round, which ends the
// merges of the board that was left and no others.
engine::Routine MergeManager::MergeItems(CenterToObject* from, CenterToObject* to, float speed,
                                         std::function<void()> onComplete) {
    // Both tiles are marked before the first wait, so that they count as merging for the whole
    // flight.
    from->SetMerging();
    to->SetMerging();
    const engine::Vector3 target = to->GetTransform()->Position();
    const int round = merging.Round();
    for (float t = 0; t < 1 && round == merging.Round(); t += engine::Time::DeltaTime() * speed) {
        from->LerpTo(target, t);
        co_await engine::NextFrame{};
    }
    // A cancelled flight leaves without calling onComplete, so a caller that counts its merges
    // must watch the round as well.
    if (round != merging.Round()) co_return;
    // Merge checks levels and states afresh on landing, as the tiles may have changed on the way.
    // onComplete then runs whether or not the merge took place.
    Merge(from, to, false, true);
    RestoreIfStillMerging(from);
    RestoreIfStillMerging(to);
    if (onComplete) onComplete();
}

// A tile changed by something else during the flight would otherwise stay merging for good.
void MergeManager::RestoreIfStillMerging(CenterToObject* tile) {
    if (tile->State() == TileState::Merging) tile->SetupAtIndex(tile->ItemIndex(), false);
}

// ---- Forge-level merges and appendix items

void MergeManager::ResolveMerge() {
    // The tiles are grouped before any merge, as merging changes their levels, and merge results
    // are not put back into the groups. With a start level of 5 and three tiles at 4, the last two
    // merge onto the later slot and the remaining one is raised to 5.
    std::map<int, std::vector<CenterToObject*>> below;
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        CenterToObject* slot = allSlots[i];
        if (slot->IsActive() && !GetSlotLocked(static_cast<int>(i)) && slot->ItemIndex() < currentStartIndex)
            below[slot->ItemIndex()].push_back(slot);
    }
    for (auto& [level, stack] : below) {
        while (stack.size() >= 2) {
            CenterToObject* a = stack.back();
            stack.pop_back();
            CenterToObject* b = stack.back();
            stack.pop_back();
            Merge(b, a, false, true);
        }
        if (!stack.empty()) stack.back()->SetupAtIndex(currentStartIndex, false);
    }
}

// Rebuilds all markers from nothing: each is cleared first, then the found ones are set. Inactive
// slots add an empty entry so that the found indices still address allSlots.
void MergeManager::CheckForAppendix() {
    std::vector<std::optional<int>> levels;
    for (CenterToObject* slot : allSlots) {
        slot->SetAppendixNotification(false);
        levels.push_back(slot->IsActive() ? std::optional<int>(slot->ItemIndex()) : std::nullopt);
    }
    merging.FindAppendix(levels, currentStartIndex);
    for (int index : merging.Appendix()) allSlots[static_cast<std::size_t>(index)]->SetAppendixNotification(true);
}

// Answers from the last CheckForAppendix, so a change to the board shows here only after that has
// run again.
bool MergeManager::GetIsAppendix(int index) const { return merging.IsAppendix(index); }

// Sorts from high to low and takes the values out of the caller's list, which is empty afterwards:
// {2, 7, 4} gives {7, 4, 2}.
std::vector<int> MergeManager::SortList(std::vector<int>& indices) {
    std::vector<int> sorted = std::move(indices);
    indices.clear();
    std::stable_sort(sorted.begin(), sorted.end(), std::greater<>());
    return sorted;
}

// The same transfer as SortList, from low to high: the caller's list ends up empty here too.
std::vector<int> MergeManager::InverseSortList(std::vector<int>& indices) {
    std::vector<int> sorted = std::move(indices);
    indices.clear();
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}
