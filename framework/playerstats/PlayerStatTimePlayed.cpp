#include "framework/playerstats/PlayerStatTimePlayed.h"

#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::PlayerStats {

namespace {

struct TimePlayedState {
    Save::SaveValueDouble* savedTimePlayed = nullptr;
};

}  // namespace

Save::SaveValueDouble*& PlayerStatTimePlayed::savedTimePlayed() {
    return engine::Runtime::Current().State<TimePlayedState>().savedTimePlayed;
}

double PlayerStatTimePlayed::TotalSecondsPlayed() {
    const Save::SaveValueDouble* saved = savedTimePlayed();
    return saved ? saved->Value() : 0.0;
}

engine::TimeSpan PlayerStatTimePlayed::GetTimePlayed() { return engine::TimeSpan::FromSeconds(TotalSecondsPlayed()); }

void PlayerStatTimePlayed::ManuallySetTimePlayed(double seconds) {
    if (Save::SaveValueDouble* saved = savedTimePlayed()) saved->SetValue(seconds);
}

void PlayerStatTimePlayed::InitializePlayerStat() {
    frameHandle = General::BehaviourEventBroadcaster::UpdateAction().Subscribe(AddFrameTime);
}

void PlayerStatTimePlayed::AddFrameTime() {
    if (Save::SaveValueDouble* saved = savedTimePlayed()) saved->SetValue(saved->Value() + engine::Time::DeltaTime());
}

}  // namespace Vorn::PlayerStats
