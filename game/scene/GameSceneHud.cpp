/*
 * Creates the canvas and leaves it in `parts` for the later builders.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/scene/GameSceneParts.h"

void BuildHud(GameSceneParts& parts) {
    parts.canvas = engine::GameObject::Create("Canvas");
    parts.canvas->AddComponent<engine::Canvas>();
}
