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
#include "game/progression/UpgradeController.h"

namespace {

constexpr int Columns = 4;
constexpr float TileSpacing = 1.2f;
constexpr float TileSize = 1.0f;
// Behind the item, which sits at depth 0 and comes forward to -1 while it is dragged.
constexpr float TileBackgroundDepth = 0.5f;

engine::MeshPtr TileSquare() {
    auto square = std::make_shared<engine::Mesh>();
    square->name = "TileSquare";
    const float h = TileSize * 0.5f;
    square->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    square->triangles = {0, 1, 2, 0, 2, 3};
    return square;
}

// The square that takes the pointer for the tile: the item itself follows the pointer while it
// is dragged, so it must not catch the pointer or the drop would land on its own tile.
engine::MeshRenderer* TileBackground(engine::GameObject* tile, const engine::MeshPtr& square) {
    engine::GameObject* background = engine::GameObject::Create("Background", tile);
    background->GetTransform()->SetLocalPosition({0, 0, TileBackgroundDepth});
    background->AddComponent<engine::MeshFilter>()->sharedMesh = square;
    auto* renderer = background->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->name = "TileBackground";
    material->SetMainColor(engine::Color::White());
    renderer->SetSharedMaterial(material);
    return renderer;
}

engine::GameObject* Marker(const char* name, engine::GameObject* parent) {
    engine::GameObject* marker = engine::GameObject::Create(name, parent);
    marker->SetActive(false);
    return marker;
}

// One tile: the tile object, the moving part, the item inside it and its markers.
CenterToObject* MakeTile(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                         const engine::MeshPtr& square) {
    engine::GameObject* tile = engine::GameObject::Create(name, parent);
    tile->GetTransform()->SetLocalPosition(position);
    engine::GameObject* main = engine::GameObject::Create("Main", tile);
    engine::GameObject* item = engine::GameObject::Create("Item", main);
    auto* slot = tile->AddComponent<CenterToObject>();
    slot->meshFilter = item->AddComponent<engine::MeshFilter>();
    item->AddComponent<engine::MeshRenderer>()->raycastTarget = false;
    slot->backgroundSprite = TileBackground(tile, square);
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
    const engine::MeshPtr square = TileSquare();
    for (int i = 0; i < slotCount; ++i) {
        const engine::Vector3 position(static_cast<float>(i % Columns) * TileSpacing,
                                       -static_cast<float>(i / Columns) * TileSpacing, 0);
        board.allSlots.push_back(MakeTile("Slot " + std::to_string(i), &boardObject, position, square));
    }
    board.displayObj = MakeTile("ForgeDisplay", &boardObject, {TileSpacing * 1.5f, TileSpacing, 0}, square);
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
    boardObject->AddComponent<UpgradeController>();
    board->allForgeShops = tuning.shops;
    board->allItemMeshes = tuning.itemMeshes;
    board->colourWrappers = tuning.colourWrappers;
    board->secondaryWrappers = tuning.secondaryWrappers;
    board->maxSpawnTime = tuning.maxSpawnTime;
    board->countdownSlider = engine::GameObject::Create("ForgeCountdown", canvas)->AddComponent<engine::Slider>();
    board->globalMod = HudText("GlobalMult", canvas);
    board->offlineTime = HudText("OfflineTime", canvas);
    BuildBoard(*board, *boardObject, tuning.slotCount);
}
