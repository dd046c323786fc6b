#include "engine/scene/GameObject.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/progression/RuneManager.h"
#include "game/scene/GameSceneParts.h"

void BuildRunes(GameSceneParts& /*parts*/) {
    engine::GameObject* runes = engine::GameObject::Create("Runes");
    runes->AddComponent<RuneManager>();
    runes->AddComponent<ColourHelper>();
}
