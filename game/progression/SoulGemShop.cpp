#include "game/progression/SoulGemShop.h"

#include "game/board/SceneInstance.h"

SoulGemShop* SoulGemShop::Instance() { return SceneInstance<SoulGemShop>::Get(); }

void SoulGemShop::Awake() { SceneInstance<SoulGemShop>::Store(this); }
