#pragma once
// The number of play sessions, counted at each new session (NewSessionDetector): the first of
// each process start included, so the count holds the current session.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "framework/playerstats/IPlayerStat.h"

namespace Vorn::Save {
class SaveValueInt;
}

namespace Vorn::PlayerStats {

class PlayerStatTotalSessions : public engine::Reflected, public IPlayerStat {
    VORN_CLASS(PlayerStatTotalSessions, engine::Reflected)

public:
    static constexpr std::string_view SaveKey = "PlayerStatTotalSessions";

    // 0 before the statistic has started.
    int TotalSessions() const;

    // Makes its save value and follows new sessions.
    void InitializePlayerStat() override;

private:
    void CountSession();

    Save::SaveValueInt* savedTotalSessions = nullptr;
    engine::EventHandle sessionHandle;
};

}  // namespace Vorn::PlayerStats
