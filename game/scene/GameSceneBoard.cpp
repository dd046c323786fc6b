#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/MultPopoff.h"
#include "game/board/Popoff.h"
#include "game/board/Pulsar.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/progression/UpgradeController.h"
#include "game/scene/GameSceneLayout.h"
#include "game/scene/GameSceneParts.h"

namespace {

// The share of a tile's side that an item of fitting factor 1 takes; the widest (1.2) take 0.96.
constexpr float ItemShareOfTile = 0.8f;

engine::GameObject* Marker(const char* name, engine::GameObject* parent) {
    engine::GameObject* marker = engine::GameObject::Create(name, parent);
    marker->SetActive(false);
    return marker;
}

engine::MeshPtr TileSquare() {
    auto square = std::make_shared<engine::Mesh>();
    square->name = "TileSquare";
    const float h = GameSceneLayout::TileSize * 0.5f;
    square->vertices = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    square->triangles = {0, 1, 2, 0, 2, 3};
    return square;
}

// The tile's background: the image that takes the item's colour, over a square that takes the
// pointer for the tile. The item itself follows the pointer while it is dragged, so it must not
// catch the pointer or every drop would land on its own tile.
engine::Image* TileBackground(engine::GameObject* tile, const engine::MeshPtr& square) {
    engine::GameObject* background = engine::GameObject::Create("Background", tile);
    background->GetTransform()->SetLocalPosition({0, 0, GameSceneLayout::TileBackgroundDepth});
    background->AddComponent<engine::MeshFilter>()->sharedMesh = square;
    background->AddComponent<engine::MeshRenderer>();
    return background->AddComponent<engine::Image>();
}

// One tile: the tile object, its square, the moving part, the item inside it and its markers.
CenterToObject* MakeTile(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                         const engine::MeshPtr& square) {
    engine::GameObject* tile = engine::GameObject::Create(name, parent);
    tile->GetTransform()->SetLocalPosition(position);
    // The item's stand: fitted by its type, an item fills the stand, which leaves a margin of the tile.
    engine::GameObject* stand = engine::GameObject::Create("Stand", tile);
    stand->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1) * ItemShareOfTile);
    engine::GameObject* main = engine::GameObject::Create("Main", stand);
    engine::GameObject* item = engine::GameObject::Create("Item", main);
    main->AddComponent<engine::OutlineEffect>()->SetEnabled(false);  // on while a drag highlights the item
    auto* slot = tile->AddComponent<CenterToObject>();
    slot->meshFilter = item->AddComponent<engine::MeshFilter>();
    item->AddComponent<engine::MeshRenderer>()->raycastTarget = false;
    slot->backgroundSprite = TileBackground(tile, square);
    slot->target = item->GetTransform();
    slot->mainObj = main->GetTransform();
    slot->highlight = Marker("NextSlot", tile);
    slot->highlightBack = Marker("DragHighlight", tile);
    slot->locked = Marker("Locked", tile);
    slot->appendixNotification = Marker("CannotMerge", tile);
    slot->giftDisplay = Marker("Gift", tile);
    for (int i = 0; i < CenterToObject::SocketCount; ++i) {
        engine::GameObject* icon = Marker("Rune", tile);
        slot->runeDisplays.push_back({icon, engine::GameObject::Create("Back", icon)->AddComponent<engine::Image>(),
                                      engine::GameObject::Create("Symbol", icon)->AddComponent<engine::Image>()});
    }
    return slot;
}

engine::MaterialPtr NamedMaterial(const char* name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// A floating text of a tile's payment, large and bright enough to read over the board. It floats
// over the tiles, so it must not catch the drops meant for them.
template <class T>
engine::Template PopoffTemplate(const char* name, engine::Color colour) {
    return {name, [colour](engine::GameObject& root) {
                auto* text = root.AddComponent<engine::Text>();
                text->raycastTarget = false;
                text->color = colour;
                text->fontSize = 30;
                text->alignment = engine::TextAnchor::MiddleCenter;
                root.AddComponent<T>()->popoffText = text;
                root.AddComponent<engine::RectTransform>()->sizeDelta = {240, 60};
                root.SetActive(false);
            }};
}

template <class T>
T* CanvasPart(const char* name, engine::GameObject* canvas) {
    return engine::GameObject::Create(name, canvas)->AddComponent<T>();
}

void BuildTiles(MergeManager& board, engine::GameObject& boardObject, int slotCount) {
    const engine::MeshPtr square = TileSquare();
    for (int i = 0; i < slotCount; ++i) {
        CenterToObject* slot =
            MakeTile("Slot " + std::to_string(i), &boardObject, GameSceneLayout::TilePosition(i, slotCount), square);
        slot->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1) * GameSceneLayout::TileScale(slotCount));
        board.allSlots.push_back(slot);
    }
    board.displayObj = MakeTile("ForgeDisplay", &boardObject, GameSceneLayout::ForgePosition(), square);
    board.masterMaterial = NamedMaterial("Item");
    board.oldMaterial = NamedMaterial("ItemOld");
    board.emptyMaterial = NamedMaterial("ItemGhost");
    board.forgeEffect = engine::GameObject::Create("ForgeEffect", &boardObject)->AddComponent<engine::ParticleSystem>();
    board.forgeBurst = engine::GameObject::Create("ForgeBurst", &boardObject)->AddComponent<engine::ParticleSystem>();
}

void BuildBoardHud(MergeManager& board, engine::GameObject* canvas) {
    board.backgroundImage = CanvasPart<engine::Image>("Background", canvas);
    board.forgeButton = CanvasPart<engine::Animator>("ForgeButton", canvas);
    board.globalMod = CanvasPart<engine::Text>("GlobalMult", canvas);
    board.offlineTime = CanvasPart<engine::Text>("OfflineTime", canvas);
    board.incomeDisplay = CanvasPart<Pulsar>("IncomeDisplay", canvas);
    board.incomeDisplay->displayText = board.incomeDisplay->GetGameObject()->AddComponent<engine::Text>();
    board.popoffParent = engine::GameObject::Create("Popoffs", canvas);
    board.popoffTemplate = PopoffTemplate<Popoff>("Popoff", {1.0f, 0.84f, 0.3f, 1.0f});
    board.multPopoffTemplate = PopoffTemplate<MultPopoff>("MultPopoff", {1.0f, 0.55f, 0.25f, 1.0f});
    board.overlay = CanvasPart<engine::Image>("ShopFade", canvas);
    board.overlay->color = engine::Color::Black();
    board.overlay->GetGameObject()->SetActive(false);
}

}  // namespace

void BuildBoard(GameSceneParts& parts) {
    parts.boardObject = engine::GameObject::Create("Board");
    parts.board = parts.boardObject->AddComponent<MergeManager>();
    parts.boardObject->AddComponent<UpgradeController>();
    MergeManager& board = *parts.board;
    board.allForgeShops = parts.tuning.shops;
    board.allItemMeshes = parts.tuning.itemMeshes;
    board.colourWrappers = parts.tuning.colourWrappers;
    board.secondaryWrappers = parts.tuning.secondaryWrappers;
    board.maxSpawnTime = parts.tuning.maxSpawnTime;
    BuildBoardHud(board, parts.canvas);
    // Among the tiles, not on the HUD: it is placed in the board's space.
    board.countdownSlider = CanvasPart<engine::Slider>("ForgeCountdown", parts.boardObject);
    LocalisedLabel("ForgeCaption", parts.boardObject, "hud_forge");
    BuildTiles(board, *parts.boardObject, parts.tuning.slotCount);
}
