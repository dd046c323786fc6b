#include "game/progression/GiftManager.h"

#include "game/board/SceneInstance.h"

GiftManager* GiftManager::Instance() { return SceneInstance<GiftManager>::Get(); }
