/*
 * Puts the SaveManager on a root object of its own, apart from the canvas.
 */
#include "engine/scene/GameObject.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameSceneParts.h"

void BuildSaveBridge(GameSceneParts& /*parts*/) {
    engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
}
