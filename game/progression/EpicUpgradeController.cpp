#include "game/progression/EpicUpgradeController.h"

#include "game/board/SceneInstance.h"

EpicUpgradeController* EpicUpgradeController::Instance() { return SceneInstance<EpicUpgradeController>::Get(); }
