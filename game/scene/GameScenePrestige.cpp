#include "engine/scene/GameObject.h"
#include "game/progression/SoulGemShop.h"
#include "game/scene/GameSceneParts.h"

void BuildPrestige(GameSceneParts& /*parts*/) { engine::GameObject::Create("SoulGemShop")->AddComponent<SoulGemShop>(); }
