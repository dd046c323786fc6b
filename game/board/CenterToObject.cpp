/*
 * Runs one board tile as a small state machine: tileState decides whether the tile shows a ghost,
 * earns, merges, is a gift or is mere display, and nearly every method checks or sets it. Showing
 * an item goes from SetupAtIndex through Setup to TileView, and then ScaleIn or Update brings it
 * to size. Update also pulls a displaced item home and drives the income clock. A drag raises
 * events that the enabled tiles listen to, remembers the tile under the pointer in lastFrame, and
 * hands both tiles to the board's merge when it ends.
 */
#include "game/board/CenterToObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/board/BoardEvents.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardOptions.h"
#include "game/board/MultPopoff.h"
#include "game/board/Popoff.h"
#include "game/board/RuneInventory.h"
#include "game/board/TileBoard.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/screens/AudioManager.h"

namespace {

// Held in the current runtime's state, so the tiles running in it share one pair of events.
struct DragEvents {
    engine::Event<int> onDragIndex;
    engine::Event<int> onEndDragIndex;
};

// Moves a fraction of the remaining way, so repeated calls slow down near the goal: at 0.1 per
// call, 0 to 1 goes 0.1, 0.19, 0.271. The callers cap the fraction at 1 to avoid overshooting.
engine::Vector3 MoveToward(engine::Vector3 from, engine::Vector3 to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace

engine::Event<int>& CenterToObject::OnDragIndex() { return engine::Runtime::Current().State<DragEvents>().onDragIndex; }
engine::Event<int>& CenterToObject::OnEndDragIndex() {
    return engine::Runtime::Current().State<DragEvents>().onEndDragIndex;
}

// ---- Lifecycle

void CenterToObject::Awake() { Renderer(); }

void CenterToObject::OnEnable() {
    dragHandle = OnDragIndex().Subscribe([this](int level) { HighlightSelectedIndex(level); });
    endDragHandle = OnEndDragIndex().Subscribe([this](int level) { Unhighlight(level); });
}

// The handlers capture this tile, so the subscriptions must end with its enabled time; OnEnable
// makes new ones.
void CenterToObject::OnDisable() {
    dragHandle.Reset();
    endDragHandle.Reset();
}

void CenterToObject::Start() {
    if (displayModel) SetupAtIndex(0, false);
}

void CenterToObject::Update() {
    const float dt = engine::Time::DeltaTime();
    // ScaleIn writes the scale itself while scalingIn is set, and easing here as well would fight
    // it. On a long frame, such as 0.25 s, 6 * dt is 1.5 and is capped to 1, which lands exactly
    // on the target.
    if (mainObj && !scalingIn)
        mainObj->SetLocalScale(MoveToward(mainObj->LocalScale(), view.TargetScale(), std::min(1.0f, 6 * dt)));
    if (tileState == TileState::Display) return;
    // A merging item is placed from outside and a dragged one by the pointer; otherwise the item
    // glides back to the tile's centre, which is how a failed drop returns.
    if (mainObj && tileState != TileState::Merging && !dragging)
        mainObj->SetLocalPosition(MoveToward(mainObj->LocalPosition(), {}, std::min(1.0f, 8 * dt)));
    // A dragged item is still Active and therefore keeps earning.
    if (tileState == TileState::Active && economy.Tick(dt)) AddOneSecondsIncome();
}

// Looked up on first need and then kept; as long as the result is null, the next call searches
// again.
engine::MeshRenderer* CenterToObject::Renderer() {
    if (!meshRenderer && meshFilter) meshRenderer = meshFilter->GetComponent<engine::MeshRenderer>();
    return meshRenderer;
}

TileParts CenterToObject::Parts() { return {meshFilter, Renderer(), target, mainObj, backgroundSprite}; }

engine::OutlineEffect* CenterToObject::Outline() {
    if (!outlineComponent && mainObj)
        outlineComponent = mainObj->GetGameObject()->GetComponent<engine::OutlineEffect>();
    return outlineComponent;
}

// ---- Showing items

void CenterToObject::SetItemIndex(int level) {
    // Level and income change together here, so other methods should not write itemIndex directly.
    // Without a board the income stays that of the previous level.
    itemIndex = level;
    if (const TileBoard* board = TileBoard::Find()) economy.SetIncome(board->GetMoneyEarnedAtLevel(level));
}

void CenterToObject::SetupMaterial(const ColourProfile& profile) { UseProfile(Renderer(), profile); }

void CenterToObject::UseProfile(engine::MeshRenderer* renderer, const ColourProfile& colourProfile) {
    TileView::UseProfile(renderer, colourProfile);
}

engine::MeshPtr CenterToObject::GetMesh() const { return meshFilter ? meshFilter->sharedMesh : nullptr; }

engine::MaterialPtr CenterToObject::GetMaterial() {
    engine::MeshRenderer* renderer = Renderer();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void CenterToObject::SetupAtIndex(int level, bool scaleIn) {
    // A display tile keeps its state, while any other becomes Active, which also ends a running
    // gift. This comes before Refresh below, which ignores an Empty tile.
    if (tileState != TileState::Display) tileState = TileState::Active;
    TileBoard* board = TileBoard::Find();
    TileView::UseItemMaterial(Renderer(), board);
    engine::MeshPtr mesh;
    ColourProfile profile;
    if (board && board->GetData(level, mesh, profile)) {
        Setup(mesh, profile, level, scaleIn);
        SetupMaterial(view.Profile());
    }
    if (board && board->UseOldMaterial()) Refresh();
}

void CenterToObject::Setup(const engine::MeshPtr& mesh, const ColourProfile& profile, int newIndex, bool scaleIn) {
    SetItemIndex(newIndex);
    // When the view reports that it showed nothing, the scale is left alone.
    if (!view.Show(Parts(), mesh, profile, TileBoard::Find(), newIndex)) return;
    // A request that arrives during a running ScaleIn does not start a second one: the size is set
    // at once and the running routine carries on with the new item's fitted scale.
    if (!scaleIn || scalingIn)
        mainObj->SetLocalScale(view.TargetScale());
    else if (GetGameObject()->ActiveInHierarchy())
        StartCoroutine(ScaleIn());
}

// Grows the item while it turns into place, in about two thirds of a second (t rises by 1.5 per
// second). With the curve at 0.5 the item has half its fitted scale and is turned 90 degrees about
// y and 30 about z; at 1 both angles are 0.
engine::Routine CenterToObject::ScaleIn() {
    scalingIn = true;
    for (float t = 0; t < 1; t += 1.5f * engine::Time::DeltaTime()) {
        const float shown = scaleInLerp.Evaluate(t);
        const float a = (1 - shown) * 180;
        mainObj->SetLocalScale(engine::Vector3(1, 1, 1) * (view.FittedScale() * shown));
        mainObj->SetLocalRotation(engine::Quaternion::Euler(0, a, a / 3));
        co_await engine::NextFrame{};
    }
    // The loop ends once t reaches 1 without drawing that step, so the final pose is set
    // explicitly before Update takes the scale over again.
    mainObj->SetLocalScale(engine::Vector3(1, 1, 1) * view.FittedScale());
    mainObj->SetLocalRotation(engine::Quaternion::Identity());
    scalingIn = false;
}

// The ghost's level is stored as itemIndex although no item exists yet: AddItem relies on it to
// turn the ghost into a real item. Code that reads the level must therefore check the state too.
void CenterToObject::SetupEmpty() {
    economy.ForgetLastIncome();
    tileState = TileState::Empty;
    const TileBoard* board = TileBoard::Find();
    if (!board) return;
    if (const std::optional<int> ghost = view.ShowGhost(Parts(), *board)) SetItemIndex(*ghost);
}

void CenterToObject::UpdateEmpty() {
    if (tileState == TileState::Empty) SetupEmpty();
}

void CenterToObject::Refresh() {
    if (tileState == TileState::Empty) return;
    view.Repaint(Renderer(), TileBoard::Find());
}

void CenterToObject::SetAsDisplay() { tileState = TileState::Display; }

void CenterToObject::IncrementIndex() {
    const TileBoard* board = TileBoard::Find();
    if (board && itemIndex < board->GetMaxIndex()) SetupAtIndex(itemIndex + 1, true);
}

// ---- Spawning

bool CenterToObject::TryAddItem(bool oneHigher) {
    // A gift does not count as empty, so nothing spawns over it.
    if (tileState != TileState::Empty) return false;
    AddItem(oneHigher);
    return true;
}

// Does not check that the tile is free; TryAddItem is the guarded way in.
void CenterToObject::AddItem(bool oneHigher) {
    TileBoard* board = TileBoard::Find();
    if (!board) return;
    if (oneHigher) {
        // One level above the forge's, but not beyond the last: with the forge at 4 this gives 5,
        // and with the forge already at the maximum it gives the maximum.
        SetupAtIndex(std::min(board->EmptyForgeIndex() + 1, board->GetMaxIndex()), true);
    } else {
        // The ghost already shows the forge's item: it only becomes real.
        tileState = TileState::Active;
        view.Repaint(Renderer(), board);
        if (!scalingIn && mainObj && GetGameObject()->ActiveInHierarchy()) StartCoroutine(ScaleIn());
    }
    // Must follow the setup above, since itemIndex then holds the level that was really spawned.
    AudioManager::Play(GetSoundProfile(board->GetItemType(itemIndex)), 0.25f);
}

void CenterToObject::SetAsActiveSlot(bool value) {
    if (highlight) highlight->SetActive(value);
}

std::string_view CenterToObject::GetSoundProfile(ItemType type) {
    return type == ItemType::Mace || type == ItemType::Bow ? "staff" : "sword";
}

// ---- Income

void CenterToObject::AddOneSecondsIncome() {
    TileBoard* board = TileBoard::Find();
    if (!board) return;
    const double amount = economy.Pay(board->IncomeMultiplier(), engine::Random::ValueBelowOne());
    const float currentDoubleMult = economy.Streak();
    board->AddGold(amount);
    const bool modified = BoardOptions::Current().showModifiedPopoff;
    const double shown = modified ? amount : economy.Income();
    board->ConsolidateIncome(shown);
    switch (board->IncomeStyle()) {
        case PopoffStyle::Synced:
            // A multiplier of 1 stands for no bonus; DisplayPopoff shows the multiplier text just
            // for values above 1.
            board->AddPopoff(this, shown, modified ? currentDoubleMult : 1);
            break;
        case PopoffStyle::Individual:
            if (associatedPopoff && mainObj) associatedPopoff->Show(shown, mainObj->Position());
            if (modified && currentDoubleMult > 1 && associatedMult && mainObj)
                associatedMult->Show(currentDoubleMult, mainObj->Position());
            break;
        case PopoffStyle::Off:
            break;
    }
}

void CenterToObject::SetPopoffs(Popoff* popoff, MultPopoff* mult) {
    associatedPopoff = popoff;
    associatedMult = mult;
}

void CenterToObject::DisplayPopoff(double amount, float mult) {
    if (tileState != TileState::Active || !mainObj) return;
    if (associatedPopoff) associatedPopoff->Show(amount, mainObj->Position());
    if (mult > 1 && associatedMult) associatedMult->Show(mult, mainObj->Position());
}

// ---- Runes

std::optional<Rune> CenterToObject::GetRune(int index) const { return sockets.Get(index); }

// The economy works from precomputed shares, so a change to the sockets has to be followed by
// SetupRunes. The icons are separate and stay as they were until RefreshRunes runs.
void CenterToObject::SetRune(int index, const Rune& rune) {
    sockets.Set(index, rune);
    SetupRunes();
}

void CenterToObject::RemoveRune(int index) {
    sockets.Remove(index);
    SetupRunes();
}

bool CenterToObject::GetHasRune() const { return sockets.Any(); }

void CenterToObject::SetupRunes() {
    const RuneInventory* runes = RuneInventory::Find();
    // Uses the inventory without a null check, which holds because the next line passes it on only
    // when there is one. Without an inventory the shares fall back to their default.
    const auto magnitude = [runes](const Rune& rune) { return runes->GetMagnitude(rune.runeEffect, rune.runeTier); };
    economy.SetShares(runes ? sockets.Shares(magnitude) : RuneShares{});
}

std::string CenterToObject::SaveRunes() const { return sockets.SaveText(); }

void CenterToObject::LoadRunes(std::string_view data) {
    sockets.LoadText(data);
    SetupRunes();
    RefreshRunes();
}

void CenterToObject::RefreshRunes() {
    int icon = 0;
    const RuneInventory* runes = RuneInventory::Find();
    const ColourHelper* colours = ColourHelper::Instance();
    if (BoardOptions::Current().showRunes && runes) {
        for (const std::optional<Rune>& rune : sockets.All()) {
            if (!rune) continue;
            const engine::Color colour = colours ? colours->GetTierColour(rune->runeTier) : engine::Color::White();
            // The icon number advances on filled sockets alone: with sockets 0 and 2 filled, icons
            // 0 and 1 are used and hiding starts at 2. If runes are not shown it stays 0, which
            // hides them all.
            SetupRune(icon++, runes->GetBackground(rune->runeEffect), runes->GetSymbol(rune->runeEffect), colour);
        }
    }
    DisableRemainingRunes(icon);
}

void CenterToObject::SetupRune(int index, const std::string& runeBackground, const std::string& runeForeground,
                               engine::Color rarityColor) {
    // A tile with fewer icons than runes shows the first ones and drops the rest.
    if (index < 0 || index >= static_cast<int>(runeDisplays.size())) return;
    RuneDisplay& display = runeDisplays[static_cast<std::size_t>(index)];
    if (display.background) display.background->SetActive(true);
    if (display.runeBack) display.runeBack->spriteName = runeBackground;
    if (display.runeFill) {
        display.runeFill->spriteName = runeForeground;
        display.runeFill->color = rarityColor;
    }
}

void CenterToObject::DisableRemainingRunes(int fromIndex) {
    for (std::size_t i = static_cast<std::size_t>(std::max(fromIndex, 0)); i < runeDisplays.size(); ++i)
        if (runeDisplays[i].background) runeDisplays[i].background->SetActive(false);
}

// ---- Slot

void CenterToObject::UpgradeSlotLevel() {
    // Takes the level from 0 to 1 to 2 and stops there; a higher level that was loaded is left
    // unchanged.
    if (slotLevel <= 1) ++slotLevel;
}

void CenterToObject::SetLocked(bool isLocked) {
    if (locked) locked->SetActive(isLocked);
}

void CenterToObject::SetAppendixNotification(bool value) {
    if (appendixNotification && appendixNotification->ActiveSelf() != value) appendixNotification->SetActive(value);
}

void CenterToObject::Highlight(bool active) {
    if (highlightBack) highlightBack->SetActive(active);
    if (engine::OutlineEffect* outline = Outline()) outline->SetEnabled(active);
}

void CenterToObject::HighlightSelectedIndex(int level) {
    // The dragged tile hears its own event as well, so it lights up together with the active tiles
    // of the same level.
    if (tileState == TileState::Active && itemIndex == level) Highlight(true);
}

// The level is ignored on purpose of the signature alone: clearing works even if this tile's item
// has changed since the drag began.
void CenterToObject::Unhighlight(int /*level*/) { Highlight(false); }

std::string CenterToObject::GetSaveData() const {
    // An empty tile holds the ghost's level in itemIndex, so the state has to decide here, or the
    // ghost would be saved as an item.
    return tileState == TileState::Empty || tileState == TileState::Gift ? "-1" : std::to_string(itemIndex);
}

void CenterToObject::LerpTo(engine::Vector3 world, float t) {
    if (!mainObj) return;
    const engine::Vector3 home = GetTransform()->Position();
    mainObj->SetPosition(home + (world - home) * std::clamp(t, 0.0f, 1.0f));
}

// The state is set before the routine starts, because the routine's loops run only while the tile
// is a gift.
void CenterToObject::SetupGift() {
    giftIndex = 0;
    tileState = TileState::Gift;
    StartCoroutine(GiftRoutine());
}

// Scales the gift in over a quarter of a second, waits up to 15 seconds and scales it out again.
// When a tap or a new item changes the state, the loops end early but the clean-up below still
// runs.
engine::Routine CenterToObject::GiftRoutine() {
    auto stillGift = [this] { return tileState == TileState::Gift; };
    if (mainObj) mainObj->GetGameObject()->SetActive(false);
    if (giftDisplay) {
        giftDisplay->SetActive(true);
        giftDisplay->GetTransform()->SetLocalScale({});
    }
    auto scaleGift = [this](float s) {
        if (giftDisplay) giftDisplay->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1) * s);
    };
    for (float t = 0; t < 1 && stillGift(); t += 4 * engine::Time::DeltaTime()) {
        scaleGift(t);
        co_await engine::NextFrame{};
    }
    scaleGift(0.75f);
    for (float waited = 0; waited < 15 && stillGift(); waited += engine::Time::DeltaTime())
        co_await engine::NextFrame{};
    for (float t = 0; t < 1 && stillGift(); t += 4 * engine::Time::DeltaTime()) {
        scaleGift(1 - t);
        co_await engine::NextFrame{};
    }
    if (giftDisplay) giftDisplay->SetActive(false);
    // Empties the tile only if the gift ran out by itself; otherwise this would overwrite what has
    // replaced it.
    if (stillGift()) SetupEmpty();
    if (mainObj) mainObj->GetGameObject()->SetActive(true);
}

// ---- Pointer input

void CenterToObject::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    if (tileState != TileState::Active) return;
    dragging = true;
    OnDragIndex().Invoke(itemIndex);
}

void CenterToObject::OnDrag(engine::PointerEventData& eventData) {
    if (tileState != TileState::Active || !dragging) return;
    if (engine::Camera* camera = engine::Camera::Main(); camera && mainObj) {
        // The item's own screen depth goes into the conversion back, so that the pointer maps to a
        // world point at the item's distance. The fixed z then holds the item on one plane during
        // the drag.
        const float depth = camera->WorldToScreenPoint(mainObj->Position()).z;
        engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, depth});
        world.z = -1;
        mainObj->SetPosition(world);
    }
    const engine::RaycastResult& hit = eventData.pointerCurrentRaycast;
    // The ray may hit a child object, hence the search through the parents. Hovering over nothing
    // or over the dragged tile itself clears the target, so releasing there merges nothing.
    CenterToObject* under = hit.IsValid() ? hit.gameObject->GetComponentInParent<CenterToObject>() : nullptr;
    lastFrame = under != this ? under : nullptr;
}

void CenterToObject::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (tileState != TileState::Active) return;
    dragging = false;
    // Raised before the merge, which may change this tile's level. The target is likewise copied
    // and cleared first, so no old target remains for the next drag.
    OnEndDragIndex().Invoke(itemIndex);
    CenterToObject* dropTarget = lastFrame;
    lastFrame = nullptr;
    if (!dropTarget || dropTarget->State() == TileState::Merging || dropTarget->State() == TileState::Gift) return;
    if (BoardMerges* board = BoardMerges::Find()) board->Merge(this, dropTarget, false, false);
}

void CenterToObject::LoseFocus(CenterToObject* /*obj*/) { lastFrame = nullptr; }

void CenterToObject::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (tileState == TileState::Gift) {
        // Listeners run while the tile is still a gift; SetupEmpty then changes the state, which
        // also stops GiftRoutine.
        BoardEvents::Current().giftTapped.Invoke();
        SetupEmpty();
        return;
    }
    if (BoardMerges* board = BoardMerges::Find()) board->SelectSlot(slotIndex);
}
