/*
 * Makes the scene's main camera, orthographic and centred on the board, at z -10, the side towards
 * which dragged items come forward.
 */
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scene/GameSceneLayout.h"
#include "game/scene/GameSceneParts.h"

void BuildCamera(GameSceneParts& /*parts*/) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->orthographic = true;
    camera->GetTransform()->SetPosition(GameSceneLayout::BoardCentre() + engine::Vector3(0, 0, -10));
}
