#include "game/progression/GiftManager.h"

#include "game/core/SceneInstance.h"

GiftManager* GiftManager::Instance() { return SceneInstance<GiftManager>::Get(); }
