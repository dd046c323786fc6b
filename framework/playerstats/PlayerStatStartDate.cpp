#include "framework/playerstats/PlayerStatStartDate.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/SaveValueDateTime.h"

namespace Vorn::PlayerStats {

namespace {

struct StartDateState {
    Save::SaveValueDateTime* savedDateStart = nullptr;
};

// Stored text that reads as no date, or as a date past the calendar (a month 13), counts as none.
bool HoldsUsableDate(const Save::SaveValueDateTime& saved) {
    return saved.IsPopulated() && saved.Value() && saved.Value()->TryGetDateTime();
}

}  // namespace

Save::SaveValueDateTime*& PlayerStatStartDate::SavedDateStart() {
    return engine::Runtime::Current().State<StartDateState>().savedDateStart;
}

engine::DateTime PlayerStatStartDate::DateStart() {
    SetDateStartIfMissing();
    const Save::SaveValueDateTime* saved = SavedDateStart();
    return saved ? saved->DateTime() : engine::Clock::Now();
}

void PlayerStatStartDate::InitializePlayerStat() {
    firstSceneHandle = SceneLoader::LoadedFirstValidSceneAction().Subscribe(SetDateStartIfMissing);
}

void PlayerStatStartDate::SetDateStartIfMissing() {
    Save::SaveValueDateTime* saved = SavedDateStart();
    if (!saved || HoldsUsableDate(*saved)) return;
    if (saved->IsPopulated())
        engine::Log::Error("PlayerStatStartDate: the stored date of first play is no date; it is set to now");
    saved->SetValue(Serialization::SerializableDateTime(engine::Clock::Now()));
}

}  // namespace Vorn::PlayerStats
