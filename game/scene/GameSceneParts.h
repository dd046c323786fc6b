#pragma once
// The pieces of the game scene and the builder of each feature. GameScene::Build calls the
// builders in the order the objects must start (objects start in creation order); a feature
// adds its own builder file and one call there. A builder whose data comes from a file also
// takes that data directly (GameSceneStatistics.h, GameSceneAudio.h, GameSceneLocalisation.h),
// and BuildMerging's tutorial has a builder of its own (GameSceneMerging.h), so that a part of
// the scene can be built as the game builds it.

namespace engine {
class GameObject;
}
struct BoardTuning;
class MergeManager;

struct GameSceneParts {
    const BoardTuning& tuning;
    engine::GameObject* canvas = nullptr;  // the HUD canvas, which also holds the modal screens
    engine::GameObject* boardObject = nullptr;
    MergeManager* board = nullptr;
};

void BuildCamera(GameSceneParts& parts);            // GameSceneCamera.cpp
void BuildHud(GameSceneParts& parts);               // GameSceneHud.cpp
void BuildSaveBridge(GameSceneParts& parts);        // GameSceneSaveBridge.cpp
void BuildLocalisation(GameSceneParts& parts);      // GameSceneLocalisation.cpp
void BuildAudio(GameSceneParts& parts);             // GameSceneAudio.cpp
void BuildScreens(GameSceneParts& parts);           // GameSceneScreens.cpp
void BuildStatistics(GameSceneParts& parts);        // GameSceneStatistics.cpp
void BuildWallet(GameSceneParts& parts);            // GameSceneWallet.cpp
void BuildPrestige(GameSceneParts& parts);          // GameScenePrestige.cpp
void BuildRunes(GameSceneParts& parts);             // GameSceneRunes.cpp
void BuildBoard(GameSceneParts& parts);             // GameSceneBoard.cpp
void BuildUpgrades(GameSceneParts& parts);          // GameSceneUpgrades.cpp
void BuildMerging(GameSceneParts& parts);           // GameSceneMerging.cpp
void BuildVault(GameSceneParts& parts);             // GameSceneVault.cpp
void BuildBonusesAndBoosts(GameSceneParts& parts);  // GameSceneBonuses.cpp
void BuildBoardScreens(GameSceneParts& parts);      // GameSceneBoardScreens.cpp
void LayOutScreen(GameSceneParts& parts);           // GameSceneScreen.cpp

// A modal screen's object on the HUD canvas: hidden until opened, with the animation controller
// that opening and closing drive (GameSceneScreens.cpp).
engine::GameObject* ScreenObject(const char* name, engine::GameObject* canvas);
// A text shown in the player's language from the localisation key `key` (GameSceneScreens.cpp).
engine::GameObject* LocalisedLabel(const char* name, engine::GameObject* parent, const char* key);
