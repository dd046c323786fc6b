#pragma once
// One tile of the board: shows one item fitted into the tile, or the ghost of the forge's next
// item while empty (TileView), pays its income every second (TileEconomy), holds up to three
// runes (TileRunes) and takes the player's drags and taps. The forge display is a tile too, in
// state Display.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Behaviour.h"
#include "game/board/TileEconomy.h"
#include "game/board/TileRunes.h"
#include "game/board/TileState.h"
#include "game/board/TileView.h"
#include "game/board/visuals/ColourProfile.h"
#include "game/board/visuals/ItemType.h"

namespace engine {
class Image;
class MeshRenderer;
class OutlineEffect;
class Transform;
}  // namespace engine

// One rune icon of a tile.
struct RuneDisplay {
    engine::GameObject* background = nullptr;  // shown while the icon is used
    engine::Image* runeBack = nullptr;         // the rune's background picture
    engine::Image* runeFill = nullptr;         // its symbol, in the tier colour
};

class MultPopoff;
class Popoff;

class CenterToObject final : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IPointerClickHandler {
    VORN_CLASS(CenterToObject, engine::Behaviour)

public:
    static constexpr int SocketCount = TileRunes::SocketCount;

    // ---- Scene data
    engine::MeshFilter* meshFilter = nullptr;
    engine::Transform* target = nullptr;   // the item inside the tile, turned per item type
    engine::Transform* mainObj = nullptr;  // moves, scales and turns
    engine::GameObject* highlight = nullptr;
    engine::GameObject* highlightBack = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* appendixNotification = nullptr;
    engine::Image* backgroundSprite = nullptr;  // takes the item's main colour, keeping its alpha
    engine::GameObject* giftDisplay = nullptr;
    std::vector<RuneDisplay> runeDisplays;  // packed: the first filled socket uses the first icon
    bool displayModel = false;
    engine::AnimationCurve scaleInLerp = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Raised with the item level when a drag begins and ends.
    static engine::Event<int>& OnDragIndex();
    static engine::Event<int>& OnEndDragIndex();

    // ---- Showing items
    void SetupAtIndex(int level, bool scaleIn);
    void SetupEmpty();
    void UpdateEmpty();
    void Setup(const engine::MeshPtr& mesh, const ColourProfile& profile, int newIndex, bool scaleIn);
    void Refresh();
    // Paints the item: the profile's colours on the renderer's property block.
    void SetupMaterial(const ColourProfile& profile);
    static void UseProfile(engine::MeshRenderer* renderer, const ColourProfile& colourProfile);
    void SetAsDisplay();
    // One level up, unless the item is at the last.
    void IncrementIndex();

    // ---- Spawning
    bool TryAddItem(bool oneHigher);
    void AddItem(bool oneHigher);
    void SetAsActiveSlot(bool value);

    // ---- State
    TileState State() const { return tileState; }
    bool IsActive() const { return tileState == TileState::Active; }
    bool IsMergeable() const { return tileState == TileState::Active || tileState == TileState::Merging; }
    bool IsDragging() const { return dragging; }
    void SetMerging() { tileState = TileState::Merging; }
    int ItemIndex() const { return itemIndex; }
    double Income() const { return economy.Income(); }
    float TotalMult() const { return economy.TotalMult(); }
    float SpawnRate() const { return economy.SpawnRate(); }
    double LastIncome() const { return economy.LastIncome(); }
    float Streak() const { return economy.Streak(); }
    float FittedScale() const { return view.FittedScale(); }
    engine::MeshPtr GetMesh() const;
    engine::MaterialPtr GetMaterial();
    engine::Transform* ItemTransform() const { return target; }
    engine::Transform* MainTransform() const { return mainObj; }
    const ColourProfile& Profile() const { return view.Profile(); }

    // ---- Runes: three sockets, each empty or holding one rune.
    std::optional<Rune> GetRune(int index) const;
    const TileRunes::Sockets& GetRunes() const { return sockets.All(); }
    void SetRune(int index, const Rune& rune);
    void RemoveRune(int index);
    bool GetHasRune() const;
    void SetupRunes();
    std::string SaveRunes() const;
    void LoadRunes(std::string_view data);
    // Shows the filled sockets' icons when the board shows runes, else hides them all.
    void RefreshRunes();
    void SetupRune(int index, const std::string& runeBackground, const std::string& runeForeground,
                   engine::Color rarityColor);
    void DisableRemainingRunes(int fromIndex);

    // ---- Slot
    void SetupSlot(int index) { slotIndex = index; }
    int SlotIndex() const { return slotIndex; }
    int SlotLevel() const { return slotLevel; }
    void UpgradeSlotLevel();
    void LoadSlotAtLevel(int level) { slotLevel = level; }
    void SetLocked(bool isLocked);
    // The marker of an item that can never merge.
    void SetAppendixNotification(bool value);
    // The drag highlight: the marker behind the tile and the item's outline.
    void Highlight(bool active);
    void SetPopoffs(Popoff* popoff, MultPopoff* mult);
    // The synced pop-off of a payment, shown only while the tile holds an item.
    void DisplayPopoff(double amount, float mult);
    void SetupGift();
    int giftIndex = 0;  // 0 from the moment the tile becomes a gift
    std::string GetSaveData() const;
    // Moves the item part of the way from the tile to `world` (0: home, 1: there).
    void LerpTo(engine::Vector3 world, float t);

    // ---- Income
    void AddOneSecondsIncome();

    static std::string_view GetSoundProfile(ItemType type);

    // ---- Pointer input
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The drop target of this tile's drag, set and cleared from outside the pointer's own
    // search; losing focus clears it whichever tile it was.
    void Focus(CenterToObject* obj) { lastFrame = obj; }
    void LoseFocus(CenterToObject* obj);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SetItemIndex(int level);
    engine::MeshRenderer* Renderer();
    TileParts Parts();
    engine::OutlineEffect* Outline();
    engine::Routine ScaleIn();
    engine::Routine GiftRoutine();
    void HighlightSelectedIndex(int level);
    void Unhighlight(int level);

    TileState tileState = TileState::Empty;
    int itemIndex = 0;
    int slotIndex = 0;
    int slotLevel = 0;
    TileRunes sockets;
    TileEconomy economy;
    TileView view;
    bool scalingIn = false;
    bool dragging = false;
    CenterToObject* lastFrame = nullptr;
    Popoff* associatedPopoff = nullptr;
    MultPopoff* associatedMult = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::OutlineEffect* outlineComponent = nullptr;  // on mainObj, found on first use
    engine::EventHandle dragHandle, endDragHandle;
};
