#pragma once
// The pieces of the game scene and the builder of each feature. GameScene::Build calls the
// builders in the order the objects must start (objects start in creation order); a feature
// adds its own builder file and one call there.

namespace engine {
class GameObject;
}
struct BoardTuning;
class MergeManager;

struct GameSceneParts {
    const BoardTuning& tuning;
    engine::GameObject* canvas = nullptr;     // the HUD canvas
    engine::GameObject* boardObject = nullptr;
    MergeManager* board = nullptr;
};

void BuildCamera(GameSceneParts& parts);      // GameSceneCamera.cpp
void BuildHud(GameSceneParts& parts);         // GameSceneHud.cpp
void BuildSaveBridge(GameSceneParts& parts);  // GameSceneSaveBridge.cpp
void BuildStatistics(GameSceneParts& parts);  // GameSceneStatistics.cpp
void BuildWallet(GameSceneParts& parts);      // GameSceneWallet.cpp
void BuildPrestige(GameSceneParts& parts);    // GameScenePrestige.cpp
void BuildRunes(GameSceneParts& parts);       // GameSceneRunes.cpp
void BuildBoard(GameSceneParts& parts);       // GameSceneBoard.cpp
void BuildUpgrades(GameSceneParts& parts);    // GameSceneUpgrades.cpp
void LayOutScreen(GameSceneParts& parts);     // GameSceneScreen.cpp
