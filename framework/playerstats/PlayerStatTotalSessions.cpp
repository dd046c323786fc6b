#include "framework/playerstats/PlayerStatTotalSessions.h"

#include <string>

#include "framework/general/NewSessionDetector.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::PlayerStats {

int PlayerStatTotalSessions::TotalSessions() const { return savedTotalSessions ? savedTotalSessions->Value() : 0; }

void PlayerStatTotalSessions::InitializePlayerStat() {
    savedTotalSessions = Save::SaveValue<>::CreateInstance<Save::SaveValueInt>(std::string(SaveKey));
    sessionHandle = General::NewSessionDetector::DetectedNewSessionAction().Subscribe([this] { CountSession(); });
}

void PlayerStatTotalSessions::CountSession() {
    if (savedTotalSessions) savedTotalSessions->SetValue(savedTotalSessions->Value() + 1);
}

}  // namespace Vorn::PlayerStats
