/*
 * Runs the merging bonus as a coroutine that compares the clock with a stored end time.
 * StartMerging sets or extends that end and stores it, and Start reads it back and resumes the
 * routine if time is left. The routine alone switches currentlyMerging, which StartMerging and
 * GetMinutesRemaining go by.
 */
#include "game/board/AutoMerger.h"

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Clock.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardRecords.h"
#include "game/core/SceneInstance.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

constexpr const char* EndKey = "autoMergeTime";

constexpr StoredKey<AutoMerger> AutoMergerKeys[] = {
    {"saveMergeTime", &AutoMerger::saveMergeTime, "AutoMergerTime", EndKey},
};

Vorn::Save::SaveValueString* KeptEnd(const AutoMerger& merger) {
    return StoredValue<Vorn::Save::SaveValueString>(merger, AutoMergerKeys, EndKey);
}

engine::DateTime Now() { return engine::Clock::ResistantNow(); }

}  // namespace

void AutoMerger::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<AutoMerger>("AutoMerger"), AutoMergerKeys);
}

AutoMerger* AutoMerger::Instance() { return SceneInstance<AutoMerger>::Get(); }

// An end further ahead than merging can run (a clock moved back, a damaged record) is over:
// never a merge that runs for years.
void AutoMerger::Start() {
    // An hour ago serves as the default, so a missing or unreadable record reads as ended.
    const engine::DateTime longPast = Now() - engine::TimeSpan::FromHours(1);
    end = BoardRecords::GetDateTime(SaveManager::GetString(EndKey, "", KeptEnd(*this)), longPast);
    // With a limit of 30 minutes, a stored end 20 minutes ahead resumes, while one 45 minutes
    // ahead is dropped.
    if (end > Now() + engine::TimeSpan::FromMinutes(LongestRunMinutes)) {
        engine::Log::Warning("AutoMerger: the stored end lies further ahead than merging can run; it counts as ended");
        end = longPast;
    }
    if (Now() < end) StartCoroutine(MergeRoutine());
}

void AutoMerger::StartMerging(bool fromGems) {
    if (!currentlyMerging) {
        end = Now() + engine::TimeSpan::FromMinutes(fromGems ? 10 : 5);
        StoreEnd();
        StartCoroutine(MergeRoutine());
    } else if (!fromGems && IsRoomForMore()) {
        // The running routine reads the end again on each pass, so moving it is enough and no
        // second coroutine starts. With 25 minutes left this gives 30; with 26 left it is refused.
        end = end + engine::TimeSpan::FromMinutes(5);
        StoreEnd();
    }
}

double AutoMerger::GetMinutesRemaining() const {
    if (!currentlyMerging) return -1;
    // Can reach zero or below for a moment, until the routine wakes and clears the flag.
    return (end - Now()).TotalMinutes();
}

void AutoMerger::StoreEnd() { SaveManager::SetString(EndKey, BoardRecords::SaveDateTime(end), KeptEnd(*this)); }

engine::Routine AutoMerger::MergeRoutine() {
    currentlyMerging = true;
    while (Now() < end) {
        // Looked up on every pass, so a missing board only costs a one-second wait.
        BoardMerges* board = BoardMerges::Find();
        const bool merged = board && board->AutoMerge(false);
        co_await engine::WaitForSeconds{merged ? 2.0f : 1.0f};
    }
    currentlyMerging = false;
}
