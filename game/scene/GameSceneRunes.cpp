// The runes and the lucky boxes: their managers, the rune screen with a cell per rune kind, its
// pop-up and the gem confirmation of a Common rune, the HUD button that opens it, and the lucky
// box screen with its rows of revealed runes and their pop-up. The box templates come from
// Tuning/LuckyBoxes.json; the gem store's box items show their boxes here.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardSlots.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/LuckyBoxManager.h"
#include "game/progression/RewardSlot.h"
#include "game/progression/RuneManager.h"
#include "game/progression/RuneSelectionMenu.h"
#include "game/progression/RuneSlot.h"
#include "game/progression/UpgradeController.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/UIScreen.h"

namespace {

// Three rows of four give the lucky box screen 12 cells for revealed runes.
constexpr int RevealRows = 3;
constexpr int CellsPerRevealRow = 4;
constexpr float RunesButtonWidth = 240;
constexpr float RunesButtonHeight = 110;
// Distance from the canvas's top edge down to the button's top edge, given as a positive number
// and negated where it is used.
constexpr float RunesButtonTop = 220;

// T is deduced from both the target and the method, so the two must name the same class; for an
// inherited method the caller casts the target to the base class. The label comes from the shared
// LocalisedLabel of GameSceneParts.h.
template <class T>
engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* labelKey, T* target,
                          void (T::*method)()) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* button = object->AddComponent<engine::Button>();
    LocalisedLabel("Label", object, labelKey);
    // Holds the target weakly: a click after the target is destroyed finds null and does nothing.
    button->onClick.Add([target = engine::WeakRef<T>(target), method] {
        if (T* live = target.Get()) (live->*method)();
    });
    return button;
}

// Creates an empty text for a manager or cell to fill; fixed captions go through LocalisedLabel
// instead.
engine::Text* AddText(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// The pictures of a rune: the background with the symbol inside it; the outline is the cell's.
RuneFace BuildFace(engine::GameObject& cell) {
    RuneFace face;
    engine::GameObject* background = engine::GameObject::Create("Background", &cell);
    face.background = background->AddComponent<engine::Image>();
    face.foreground = engine::GameObject::Create("Symbol", background)->AddComponent<engine::Image>();
    // Sits on the cell's own object, not on a child, and serves as the target graphic of the
    // buttons added to the cells.
    face.outline = cell.AddComponent<engine::Image>();
    return face;
}

// Adds no button, so the same cell serves the inventory grid, which adds one itself, and the
// pop-up's displays, which do not react to taps.
RuneSlot* BuildRuneCell(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* cell = object->AddComponent<RuneSlot>();
    cell->face = BuildFace(*object);
    cell->countText = AddText("Count", object);
    return cell;
}

// One row per effect and one cell per tier, appended row by row, so a cell's index in runeSlots is
// effect * number of tiers + tier. With five tiers, for example, effect 2 and tier 3 would give
// cell 13.
void BuildInventoryCells(RuneSelectionMenu& menu, engine::GameObject* screen) {
    engine::GameObject* grid = engine::GameObject::Create("Runes", screen);
    for (std::size_t effect = 0; effect < RuneEffectNames.size(); ++effect) {
        engine::GameObject* row = engine::GameObject::Create(std::string(RuneEffectNames[effect]), grid);
        for (std::size_t tier = 0; tier < TierNames.size(); ++tier) {
            RuneSlot* cell = BuildRuneCell(std::string(TierNames[tier]), row);
            // The loop indices become the enum values, so the name tables must list their names in
            // the order of the enums, starting at 0 and without gaps. Otherwise a cell would show
            // one rune under another's name.
            cell->effect = static_cast<RuneEffect>(effect);
            cell->tier = static_cast<Tier>(tier);
            auto* button = cell->GetGameObject()->AddComponent<engine::Button>();
            button->targetGraphic = cell->face.outline;
            // The cell is captured by value as a weak reference, since the loop variable is gone
            // by the time of a click.
            button->onClick.Add([cell = engine::WeakRef<RuneSlot>(cell)] {
                if (cell) cell->SelectRune();
            });
            menu.runeSlots.push_back(cell);
        }
        uilayout::LayOutRow(*row);  // the cells side by side, not one band each
    }
}

// "Get more runes": the gem store, at its boxes.
void OpenStoreOnBoxes() {
    auto* upgrades = engine::FindObjectOfType<UpgradeController>();
    auto* store = EpicUpgradeController::Instance();
    // Checked before anything opens, so with a part absent the store does not come up half set up.
    // The More button's click then only closes the rune screen.
    if (!upgrades || !store || !upgrades->upgradeScreen) return;
    // Goes from the outside in: the upgrade screen, its contents, the epic page, and last the
    // boxes on it.
    upgrades->upgradeScreen->Open();
    upgrades->SetupScreen();
    upgrades->SelectEpic();
    store->OpenOnBoxes();
}

// The buttons the menu has to reach later are kept in its fields; Close needs no field.
void BuildMenuButtons(RuneSelectionMenu& menu, engine::GameObject* screen) {
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", screen);
    menu.craftAll = AddButton("CraftAll", buttons, "runes_craftAll", &menu, &RuneSelectionMenu::CraftAll);
    menu.noneButton = AddButton("None", buttons, "runes_none", &menu, &RuneSelectionMenu::EquipNone);
    // Close is a member of UIScreen, so the menu is cast to that base for AddButton to deduce one
    // type. This listener closes the rune screen, and the one added next opens the store.
    menu.moreButton = AddButton("More", buttons, "runes_more", static_cast<UIScreen*>(&menu), &UIScreen::Close);
    menu.moreButton->onClick.Add(OpenStoreOnBoxes);
    AddButton("Close", buttons, "store_close", static_cast<UIScreen*>(&menu), &UIScreen::Close);
}

// The pop-up is a screen of its own on the canvas, a sibling of the rune screen, while its
// contents are fields of the menu.
void BuildPopup(RuneSelectionMenu& menu, engine::GameObject& canvas) {
    engine::GameObject* popup = ScreenObject("RunePopup", &canvas);
    menu.popup = popup->AddComponent<UIScreen>();
    menu.popupDisplay = BuildRuneCell("Rune", popup);
    menu.popupNameText = AddText("Name", popup);
    menu.popupDescText = AddText("Description", popup);
    menu.popupCountText = AddText("Count", popup);
    // Holds both a rune cell and a gem icon beside a single price text, so one pop-up can show a
    // price in runes or in gems.
    engine::GameObject* cost = engine::GameObject::Create("Cost", popup);
    menu.costDisplay = BuildRuneCell("From", cost);
    menu.gemIcon = engine::GameObject::Create("Gem", cost);
    menu.gemIcon->AddComponent<engine::Image>()->spriteName = "gem";
    menu.popupCostText = AddText("Price", cost);
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", popup);
    menu.popupCraftButton = AddButton("Craft", buttons, "runes_craft", &menu, &RuneSelectionMenu::Craft);
    menu.popupAssignButton = AddButton("Assign", buttons, "runes_assign", &menu, &RuneSelectionMenu::Assign);
    // Closes through the menu's ClosePopup, not through the pop-up's own Close as the craft
    // confirmation does.
    AddButton("Close", buttons, "store_close", &menu, &RuneSelectionMenu::ClosePopup);
}

// Asks before a Common rune is crafted for gems; the menu does the crafting, and this pop-up only
// carries the question and the two buttons.
void BuildCraftPopup(RuneSelectionMenu& menu, engine::GameObject& canvas) {
    engine::GameObject* popup = ScreenObject("RuneCraftPopup", &canvas);
    menu.craftPopup = popup->AddComponent<UIScreen>();
    LocalisedLabel("Question", popup, "runes_craftCommon");
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", popup);
    engine::Button* craft = AddButton("Craft", buttons, "store_buy", &menu, &RuneSelectionMenu::CraftCommon);
    // A second listener on the same button closes the confirmation whatever CraftCommon did, since
    // that method returns no result. The reference is weak in case the pop-up is gone by then.
    craft->onClick.Add([popup = engine::WeakRef<UIScreen>(menu.craftPopup)] {
        if (popup) popup->Close();
    });
    AddButton("Close", buttons, "store_close", menu.craftPopup, &UIScreen::Close);
}

void BuildOpenButton(RuneSelectionMenu& menu, engine::GameObject& canvas) {
    // The cast picks the Open that takes no arguments and fixes its class as RuneSelectionMenu, so
    // that it matches the type of the target.
    engine::Button* open = AddButton("RunesButton", &canvas, "runes_title", &menu,
                                     static_cast<void (RuneSelectionMenu::*)()>(&RuneSelectionMenu::Open));
    auto* rect = open->GetGameObject()->AddComponent<engine::RectTransform>();
    // Anchors and pivot all lie at the middle of the top edge, so the offset moves the button's
    // top centre. With the constants above it reaches from 220 to 330 below the edge and 120 to
    // either side of the middle. LayOutScreen later finds the button by name and places it in its
    // top row.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->sizeDelta = {RunesButtonWidth, RunesButtonHeight};
    rect->anchoredPosition = {0, -RunesButtonTop};
    uilayout::GiveFace(*open->GetGameObject());
    uilayout::LayOutRow(*open->GetGameObject());
}

// The menu component comes first because every builder called after it stores its parts in the
// menu's fields or binds clicks to its methods.
void BuildRuneScreen(engine::GameObject& canvas) {
    engine::GameObject* screen = ScreenObject("RuneScreen", &canvas);
    auto* menu = screen->AddComponent<RuneSelectionMenu>();
    LocalisedLabel("Title", screen, "runes_title");
    BuildInventoryCells(*menu, screen);
    BuildMenuButtons(*menu, screen);
    BuildPopup(*menu, canvas);
    BuildCraftPopup(*menu, canvas);
    BuildOpenButton(*menu, canvas);
    // The board is looked up at each change, not captured here, so the listener depends on no
    // build order. With no board found, nothing is saved.
    menu->onSocketChanged.Add([] {
        if (BoardSlots* board = BoardSlots::Find()) board->SaveRunes();
    });
}

// The counterpart of BuildRuneCell for revealed runes: a name in place of a count, and an animator
// of its own for each cell so that each can be animated separately.
RewardSlot* BuildRewardCell(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* cell = object->AddComponent<RewardSlot>();
    cell->face = BuildFace(*object);
    cell->nameText = AddText("Name", object);
    cell->runeAnimator = object->AddComponent<engine::Animator>();
    return cell;
}

void BuildRevealRows(LuckyBoxManager& boxes, engine::GameObject* menu) {
    boxes.rowsDisplay = engine::GameObject::Create("Rows", menu);
    for (int i = 0; i < RevealRows; ++i) {
        // The reference is used only within this pass, because adding the next row may move the
        // earlier ones. Do not keep it or capture it in a handler.
        RewardRow& row = boxes.rows.emplace_back();
        row.rowObject = engine::GameObject::Create("Row " + std::to_string(i), boxes.rowsDisplay);
        for (int j = 0; j < CellsPerRevealRow; ++j) {
            RewardSlot* cell = BuildRewardCell("Rune " + std::to_string(j), row.rowObject);
            auto* button = cell->GetGameObject()->AddComponent<engine::Button>();
            button->targetGraphic = cell->face.outline;
            button->onClick.Add([cell = engine::WeakRef<RewardSlot>(cell)] {
                if (cell) cell->Select();
            });
            row.rewardSlots.push_back(cell);
        }
        uilayout::LayOutRow(*row.rowObject);
    }
}

// This pop-up does carry a UIScreen, unlike the box screen, so LayOutModalScreens finds it and
// lays it out with the other modal screens.
void BuildBoxPopup(LuckyBoxManager& boxes, engine::GameObject& canvas) {
    engine::GameObject* popup = ScreenObject("LuckyBoxPopup", &canvas);
    boxes.popup = popup->AddComponent<UIScreen>();
    boxes.popupDisplay = BuildRewardCell("Rune", popup);
    boxes.popupNameText = AddText("Name", popup);
    boxes.popupDescText = AddText("Description", popup);
    AddButton("Close", popup, "store_close", &boxes, &LuckyBoxManager::ClosePopup);
}

// Not a screen of the stack: while it shows, the stack counts as blocked instead.
void BuildBoxScreen(LuckyBoxManager& boxes, engine::GameObject& canvas) {
    engine::GameObject* menu = ScreenObject("LuckyBoxScreen", &canvas);
    boxes.menuObject = menu;
    // ScreenObject has already put the animation controller on the object, so it is fetched here;
    // adding one would give the object a second.
    boxes.animator = menu->GetComponent<engine::Animator>();
    boxes.boxImage = engine::GameObject::Create("Box", menu)->AddComponent<engine::Image>();
    BuildRevealRows(boxes, menu);
    // The manager keeps the objects of the two buttons, not the Button components, so each can be
    // shown or hidden whole, with its label.
    boxes.tapToOpen = AddButton("TapToOpen", menu, "box_tapToOpen", &boxes, &LuckyBoxManager::TapOpen)->GetGameObject();
    boxes.doneButton = AddButton("Done", menu, "box_done", &boxes, &LuckyBoxManager::PressDone)->GetGameObject();
    // Laid out here because LayOutModalScreens goes through UIScreen components only, and this
    // object has none.
    uilayout::LayOutPanel(*menu);
    BuildBoxPopup(boxes, canvas);
}

}  // namespace

// The managers stand on a root object outside the canvas, so hiding a screen does not touch them.
// The box manager must exist before BuildBoxScreen, which fills its fields.
void BuildRunes(GameSceneParts& parts) {
    engine::GameObject* runes = engine::GameObject::Create("Runes");
    runes->AddComponent<RuneManager>();
    runes->AddComponent<ColourHelper>();
    // After the inventory, whose start loads what the stored boxes then add to.
    auto* boxes = runes->AddComponent<LuckyBoxManager>();
    BuildBoxScreen(*boxes, *parts.canvas);
    BuildRuneScreen(*parts.canvas);
}
