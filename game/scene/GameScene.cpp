#include "game/scene/GameScene.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/BoardTuning.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/scene/UpgradeScreens.h"

namespace {

constexpr int Columns = 4;
constexpr float TileSpacing = 1.2f;

engine::GameObject* Marker(const char* name, engine::GameObject* parent) {
    engine::GameObject* marker = engine::GameObject::Create(name, parent);
    marker->SetActive(false);
    return marker;
}

// One tile: the tile object, the moving part, the item inside it and its markers.
CenterToObject* MakeTile(const std::string& name, engine::GameObject* parent, engine::Vector3 position) {
    engine::GameObject* tile = engine::GameObject::Create(name, parent);
    tile->GetTransform()->SetLocalPosition(position);
    engine::GameObject* main = engine::GameObject::Create("Main", tile);
    engine::GameObject* item = engine::GameObject::Create("Item", main);
    auto* slot = tile->AddComponent<CenterToObject>();
    slot->meshFilter = item->AddComponent<engine::MeshFilter>();
    item->AddComponent<engine::MeshRenderer>();
    slot->target = item->GetTransform();
    slot->mainObj = main->GetTransform();
    slot->highlight = Marker("NextSlot", tile);
    slot->highlightBack = Marker("DragHighlight", tile);
    slot->locked = Marker("Locked", tile);
    slot->giftDisplay = Marker("Gift", tile);
    return slot;
}

engine::Material NamedMaterial(const char* name) {
    engine::Material material;
    material.name = name;
    return material;
}

void BuildBoard(MergeManager& board, engine::GameObject& boardObject, int slotCount) {
    for (int i = 0; i < slotCount; ++i) {
        const engine::Vector3 position(static_cast<float>(i % Columns) * TileSpacing,
                                       -static_cast<float>(i / Columns) * TileSpacing, 0);
        board.allSlots.push_back(MakeTile("Slot " + std::to_string(i), &boardObject, position));
    }
    board.displayObj = MakeTile("ForgeDisplay", &boardObject, {TileSpacing * 1.5f, TileSpacing, 0});
    board.masterMaterial = std::make_shared<engine::Material>(NamedMaterial("Item"));
    board.oldMaterial = std::make_shared<engine::Material>(NamedMaterial("ItemOld"));
    board.emptyMaterial = std::make_shared<engine::Material>(NamedMaterial("ItemGhost"));
    board.forgeEffect = engine::GameObject::Create("ForgeEffect", &boardObject)->AddComponent<engine::ParticleSystem>();
    board.forgeBurst = engine::GameObject::Create("ForgeBurst", &boardObject)->AddComponent<engine::ParticleSystem>();
}

engine::Text* HudText(const char* name, engine::GameObject* canvas) {
    auto* text = engine::GameObject::Create(name, canvas)->AddComponent<engine::Text>();
    text->text = "0";
    return text;
}

}  // namespace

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
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->orthographic = true;
    camera->GetTransform()->SetPosition({TileSpacing * 1.5f, -TileSpacing, -10});

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    HudText("GoldText", canvas);
    HudText("GemsText", canvas);

    engine::GameObject* boardObject = engine::GameObject::Create("Board");
    auto* board = boardObject->AddComponent<MergeManager>();
    board->allForgeShops = tuning.shops;
    board->allItemMeshes = tuning.itemMeshes;
    board->colourWrappers = tuning.colourWrappers;
    board->secondaryWrappers = tuning.secondaryWrappers;
    board->maxSpawnTime = tuning.maxSpawnTime;
    board->countdownSlider = engine::GameObject::Create("ForgeCountdown", canvas)->AddComponent<engine::Slider>();
    board->globalMod = HudText("GlobalMult", canvas);
    board->offlineTime = HudText("OfflineTime", canvas);
    BuildBoard(*board, *boardObject, tuning.slotCount);
    UpgradeScreens::Build(*boardObject, *canvas);
}
