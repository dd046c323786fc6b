#pragma once
// The date and time of first play on the device's local clock, in whole seconds. Set at the
// first valid scene, or at a read before it, when no usable date is stored; never changed after.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/time/DateTime.h"
#include "framework/playerstats/IPlayerStat.h"

namespace Vorn::Save {
class SaveValueDateTime;
}

namespace Vorn::PlayerStats {

class PlayerStatStartDate : public engine::Reflected, public IPlayerStat {
    VORN_CLASS(PlayerStatStartDate, engine::Reflected)

public:
    static constexpr std::string_view SaveKey = "PlayerStatDateStartSaveKey";

    // Bound by the save registry at load; the statistic never assigns it.
    static Save::SaveValueDateTime*& SavedDateStart();

    // Sets the date first when none is stored. Before the registry has bound the value, now.
    static engine::DateTime DateStart();

    void InitializePlayerStat() override;

private:
    static void SetDateStartIfMissing();

    engine::EventHandle firstSceneHandle;
};

}  // namespace Vorn::PlayerStats
