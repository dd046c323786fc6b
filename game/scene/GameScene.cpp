#include "game/scene/GameScene.h"

#include "engine/core/Log.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/scene/GameSceneParts.h"

void GameScene::Build(engine::Scene& scene) {
    std::optional<BoardTuning> tuning = BoardTuning::Load();
    if (!tuning) {
        engine::Log::Error("The board's tuning data was refused: the board starts without shops");
        Build(scene, BoardTuning{});
        return;
    }
    Build(scene, *tuning);
}

void GameScene::Build(engine::Scene& /*scene*/, const BoardTuning& tuning) {
    GameSceneParts parts{tuning};
    BuildCamera(parts);
    BuildHud(parts);
    // The bridge starts first, so that what the others store at their start reaches its save
    // values; the board starts last, as its start adds to the wallet and reads the others.
    BuildSaveBridge(parts);
    // Texts, sound and the screen stack stand before every feature that shows a text, plays a
    // sound or opens a screen at its start (the sound is reached only through the instance it
    // stores at creation).
    BuildLocalisation(parts);
    BuildAudio(parts);
    BuildScreens(parts);
    BuildStatistics(parts);
    BuildWallet(parts);
    BuildPrestige(parts);
    BuildRunes(parts);
    BuildBoard(parts);
    BuildUpgrades(parts);
    BuildMerging(parts);
    BuildVault(parts);
    BuildBonusesAndBoosts(parts);
    BuildBoardScreens(parts);
    LayOutScreen(parts);
}
