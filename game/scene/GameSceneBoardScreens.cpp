// The board's screens on the HUD canvas: the slot menu with its slot-level purchase, the delete
// confirmation, the shops screen with a row per shop and its rune recovery, the item library,
// the new-item reveal's parts, and the button that opens the shops screen. Built after the
// board, whose tiles open the slot menu.
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/DeleteItemScreen.h"
#include "game/board/ItemLibrary.h"
#include "game/board/MergeManager.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/ShopsScreen.h"
#include "game/board/SlotMenu.h"
#include "game/board/visuals/DragRotate.h"
#include "game/progression/RuneSelectionMenu.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"

namespace {

engine::GameObject* Part(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent);
}

engine::Text* Label(const char* name, engine::GameObject* parent) {
    return Part(name, parent)->AddComponent<engine::Text>();
}

// A button whose press reaches `target` while it lives.
template <class T>
engine::Button* ButtonTo(const char* name, engine::GameObject* parent, const char* labelKey, T* target,
                         std::function<void(T&)> press) {
    auto* button = Part(name, parent)->AddComponent<engine::Button>();
    LocalisedLabel("Label", button->GetGameObject(), labelKey);
    // The closure outlives this call, so it owns the moved press function and holds the target
    // weakly: a press after the target is destroyed does nothing. Callers name T themselves,
    // because a lambda can't be deduced into std::function<void(T&)>.
    button->onClick.Add([target = engine::WeakRef<T>(target), press = std::move(press)] {
        if (T* live = target.Get()) press(*live);
    });
    return button;
}

engine::Button* CloseButton(engine::GameObject* parent, UIScreen* screen) {
    return ButtonTo<UIScreen>("Close", parent, "store_close", screen, [](UIScreen& s) { s.Close(); });
}

template <class Screen>
Screen* AddScreen(const char* name, engine::GameObject& canvas) {
    return ScreenObject(name, &canvas)->AddComponent<Screen>();
}

// The purchase has a screen of its own on the canvas, but a plain UIScreen: the cost text and the
// buy button are stored in the slot menu, whose UpgradeSlot handles the press. The caller keeps
// the returned screen in `upgradeScreen`.
UIScreen* BuildSlotUpgrade(SlotMenu& menu, engine::GameObject& canvas) {
    auto* screen = AddScreen<UIScreen>("SlotUpgradeScreen", canvas);
    engine::GameObject* object = screen->GetGameObject();
    LocalisedLabel("Title", object, "slot_upgrade");
    menu.upgradeCostText = Label("Cost", object);
    menu.upgradeButton = ButtonTo<SlotMenu>("Buy", object, "store_buy", &menu, [](SlotMenu& m) { m.UpgradeSlot(); });
    CloseButton(object, screen);
    return screen;
}

void BuildRuneCells(SlotMenu& menu, engine::GameObject* object) {
    engine::GameObject* cells = Part("RuneCells", object);
    // The loop index is the socket number throughout: it names the cell, picks the entry in
    // `runeSlots` and is copied into the press, so "Rune0" still calls SelectRune(0) after the
    // loop has ended. `runeSlots` needs room for SocketCount entries.
    for (int i = 0; i < TileRunes::SocketCount; ++i) {
        const std::string name = "Rune" + std::to_string(i);
        auto* cell = ButtonTo<SlotMenu>(name.c_str(), cells, "slot_rune", &menu, [i](SlotMenu& m) { m.SelectRune(i); });
        menu.runeSlots[static_cast<std::size_t>(i)] = {cell->GetGameObject(), Label("Rune", cell->GetGameObject())};
    }
}

void BuildSlotMenuItem(SlotMenu& menu, engine::GameObject* object) {
    engine::GameObject* item = Part("Item", object);
    menu.nameText = Label("Name", item);
    menu.itemNumberText = Label("Number", item);
    menu.displayImage = Part("Display", item);
    menu.earning = Part("Earning", object);
    menu.earningText = Label("Amount", menu.earning);
    LocalisedLabel("PerSecond", menu.earning, "shops_perSec");
    menu.runeText = Label("Runes", object);
    menu.deleteNotification = Part("AppendixMarker", object);
    menu.deleteNotice = LocalisedLabel("AppendixNotice", object, "slot_appendix");
}

void BuildSlotMenuControls(SlotMenu& menu, engine::GameObject* object) {
    engine::GameObject* controls = Part("Controls", object);
    menu.deleteButton =
        ButtonTo<SlotMenu>("Delete", controls, "slot_delete", &menu, [](SlotMenu& m) { m.DeleteItem(); });
    menu.upgradeOpen =
        ButtonTo<SlotMenu>("Upgrade", controls, "slot_upgrade", &menu, [](SlotMenu& m) { m.OpenUpgradeMenu(); });
    menu.upgradeMax = LocalisedLabel("Max", controls, "slot_max");
    menu.libraryButton = ButtonTo<SlotMenu>("Library", controls, "lib_title", &menu, [](SlotMenu& m) {
                             m.OpenLibrary();
                         })->GetGameObject();
    menu.slotLocked = Part("Lock", controls)->AddComponent<engine::Toggle>();
    LocalisedLabel("Label", menu.slotLocked->GetGameObject(), "slot_lock");
    // Inside the closure `menu` is the weak reference, not the function's parameter, and the test
    // keeps a late change from reaching a destroyed menu. The toggle's new state goes to SetLocked
    // as it is.
    menu.slotLocked->onValueChanged.Add([menu = engine::WeakRef<SlotMenu>(&menu)](bool locked) {
        if (menu) menu->SetLocked(locked);
    });
    CloseButton(object, &menu);
}

// The rune screen built before the board equips the sockets and shows the menu again after.
void LinkRuneScreen(SlotMenu& menu) {
    RuneSelectionMenu* runeMenu = engine::FindObjectOfType<RuneSelectionMenu>(true);
    if (!runeMenu) {
        engine::Log::Warning("No rune screen: the slot menu's sockets stay as they are");
        return;
    }
    // The link runs both ways: the rune screen gets a plain pointer to the menu, and the menu gets
    // a callback that holds the rune screen weakly. When no rune screen was found, `openRuneMenu`
    // is left unassigned here.
    runeMenu->slotMenu = &menu;
    menu.openRuneMenu = [runeMenu = engine::WeakRef<RuneSelectionMenu>(runeMenu)](CenterToObject& slot, int socket) {
        if (runeMenu) runeMenu->Open(slot, socket);
    };
}

// Fills the menu before the board is given it. On return `deleteItemScreen` and `library` are
// still to be set, by BuildDeleteScreen and BuildBoardScreens, which need the returned pointer for
// that.
SlotMenu* BuildSlotMenu(MergeManager& board, engine::GameObject& canvas) {
    auto* menu = AddScreen<SlotMenu>("SlotMenu", canvas);
    engine::GameObject* object = menu->GetGameObject();
    BuildSlotMenuItem(*menu, object);
    BuildRuneCells(*menu, object);
    BuildSlotMenuControls(*menu, object);
    menu->upgradeScreen = BuildSlotUpgrade(*menu, canvas);
    LinkRuneScreen(*menu);
    board.slotMenu = menu;
    return menu;
}

// Ties three objects together: the screen points at the slot menu, and both the board and the menu
// point at the screen. The Delete button here calls the screen's own Delete, while the menu's
// button of the same name calls SlotMenu::DeleteItem.
void BuildDeleteScreen(MergeManager& board, SlotMenu& menu, engine::GameObject& canvas) {
    auto* screen = AddScreen<DeleteItemScreen>("DeleteItemScreen", canvas);
    engine::GameObject* object = screen->GetGameObject();
    screen->displayText = Label("Question", object);
    screen->slotMenu = &menu;
    engine::GameObject* buttons = Part("Buttons", object);
    ButtonTo<DeleteItemScreen>("Delete", buttons, "slot_delete", screen, [](DeleteItemScreen& s) { s.Delete(); });
    CloseButton(buttons, screen);
    board.deleteScreen = screen;
    menu.deleteItemScreen = screen;
}

ItemLibrary* BuildLibrary(engine::GameObject& canvas) {
    auto* library = AddScreen<ItemLibrary>("ItemLibrary", canvas);
    engine::GameObject* object = library->GetGameObject();
    library->indexText = Label("Index", object);
    library->nameText = Label("Name", object);
    library->lockedIcon = LocalisedLabel("LockedIcon", object, "lib_locked");
    engine::GameObject* buttons = Part("Buttons", object);
    library->prevButton =
        ButtonTo<ItemLibrary>("Previous", buttons, "lib_previous", library, [](ItemLibrary& l) { l.Previous(); });
    library->nextButton = ButtonTo<ItemLibrary>("Next", buttons, "lib_next", library, [](ItemLibrary& l) { l.Next(); });
    CloseButton(object, library);
    return library;
}

// A tint over the whole of its parent that lets taps through.
engine::GameObject* Shade(const char* name, engine::GameObject* parent, engine::Color colour) {
    engine::GameObject* object = Part(name, parent);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* image = object->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
    return object;
}

// Makes a row per entry of `allForgeShops`, in its order. As long as `shopSelections` starts
// empty, its entry i, row i and the index sent to Setup and RecoverRunes all mean the same shop.
// The list must be filled by now: an empty one gives no rows, and a shop added later gets none
// from here.
void BuildShopRows(ShopsScreen& screen, const MergeManager& board, engine::GameObject* object) {
    engine::GameObject* rows = Part("ShopRows", object);
    for (std::size_t i = 0; i < board.allForgeShops.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = "Shop" + std::to_string(i);
        // Built by hand rather than with ButtonTo, which would add a localised label; the row's
        // text is the plain "Name" label below.
        auto* row = Part(name.c_str(), rows)->AddComponent<engine::Button>();
        engine::GameObject* rowObject = row->GetGameObject();
        row->onClick.Add([target = engine::WeakRef<ShopsScreen>(&screen), index] {
            if (target) target->Setup(index);
        });
        // Braced initialisers run left to right, so the overlay, the highlight and the name are
        // created in that order, and the recover button after them. The entries also follow the
        // order of ShopSelection's fields, so moving one changes both.
        ShopSelection selection{Shade("LockedOverlay", rowObject, {0, 0, 0, 0.6f}), nullptr,
                                Shade("Highlight", rowObject, {1, 1, 1, 0.2f}), row, Label("Name", rowObject)};
        selection.runeRecover =
            ButtonTo<ShopsScreen>("RecoverRunes", rowObject, "shops_recover", &screen, [index](ShopsScreen& s) {
                s.RecoverRunes(index);
            })->GetGameObject();
        // The list stores a copy, so the recover button has to be in `selection` before this line.
        screen.shopSelections.push_back(selection);
    }
}

// Recovery takes two steps: a row's button calls RecoverRunes with its index, and Confirm here
// calls ConfirmRecover without one, so the shops screen itself has to remember which shop was
// asked about.
UIScreen* BuildRecoverScreen(ShopsScreen& shops, engine::GameObject& canvas) {
    auto* screen = AddScreen<UIScreen>("RecoverRunesScreen", canvas);
    engine::GameObject* object = screen->GetGameObject();
    LocalisedLabel("Question", object, "shops_recoverConfirm");
    engine::GameObject* buttons = Part("Buttons", object);
    ButtonTo<ShopsScreen>("Confirm", buttons, "shops_recover", &shops, [](ShopsScreen& s) { s.ConfirmRecover(); });
    CloseButton(buttons, screen);
    return screen;
}

// One panel of texts and buttons serves all the shops. EnterShop and Unlock get no index, unlike
// the rows' presses, so they depend on the shop the screen holds at that moment.
void BuildShopDetail(ShopsScreen& screen, engine::GameObject* object) {
    screen.shopTitle = Label("Title", object);
    engine::GameObject* amount = Part("CostEarnings", object);
    screen.earningText = LocalisedLabel("Earning", amount, "shops_earning");
    screen.costEarnings = Label("Amount", amount);
    screen.perSecond = Label("PerSecond", amount);
    screen.inShopText = LocalisedLabel("InShop", object, "shops_inShop");
    engine::GameObject* buttons = Part("Buttons", object);
    screen.enterShop =
        ButtonTo<ShopsScreen>("Enter", buttons, "shops_enter", &screen, [](ShopsScreen& s) { s.EnterShop(); });
    screen.unlock =
        ButtonTo<ShopsScreen>("Unlock", buttons, "shops_unlock", &screen, [](ShopsScreen& s) { s.Unlock(); });
    CloseButton(buttons, &screen);
}

// The board is only read for its shops and isn't given the screen; the way in built here is the
// HUD button, which calls OpenOnCurrent. The recovery question sits on the canvas beside the shops
// screen, not inside it.
void BuildShopsScreen(const MergeManager& board, engine::GameObject& canvas) {
    auto* screen = AddScreen<ShopsScreen>("ShopsScreen", canvas);
    engine::GameObject* object = screen->GetGameObject();
    BuildShopRows(*screen, board, object);
    BuildShopDetail(*screen, object);
    screen->recoverRuneScreen = BuildRecoverScreen(*screen, canvas);
    engine::Button* open =
        ButtonTo<ShopsScreen>("ShopsButton", &canvas, "shops_title", screen, [](ShopsScreen& s) { s.OpenOnCurrent(); });
    // Under the gold and the income, at the top's left: clear of the button bar and the board.
    uilayout::Place(*open->GetGameObject(), {0, 1}, {0.25f, 1}, {10, -380}, {0, -270});
    uilayout::LayOut(*open->GetGameObject());
}

// The offer of feedback: a note and its close button.
UIScreen* BuildFeedbackPopup(engine::GameObject& canvas) {
    auto* popup = AddScreen<UIScreen>("FeedbackPopup", canvas);
    LocalisedLabel("Offer", popup->GetGameObject(), "feedback_offer");
    CloseButton(popup->GetGameObject(), popup);
    return popup;
}

// The new item turning on its stand, between the title and its name.
void BuildRevealStand(NewItemDisplay& reveal, engine::GameObject* screen) {
    engine::GameObject* stand = Part("ItemStand", screen);  // a band of the panel
    // Stand, turntable and item are nested so that two motions can combine: DragRotate on the
    // stand has the turntable as its target, while `objTransform` gives the reveal the item's own
    // transform, and neither overwrites the other.
    engine::GameObject* turntable = Part("Turntable", stand);
    turntable->AddComponent<engine::RectTransform>();
    uilayout::Place(*turntable, {0, 0}, {1, 1});
    engine::GameObject* item = Part("Item", turntable);
    item->AddComponent<engine::RectTransform>();
    uilayout::Place(*item, {0, 0}, {1, 1});
    reveal.itemFilter = item->AddComponent<engine::MeshFilter>();
    reveal.itemRenderer = item->AddComponent<engine::MeshRenderer>();
    reveal.itemRenderer->raycastTarget = false;
    reveal.objTransform = item->GetTransform();
    reveal.itemObject = stand;
    reveal.turntable = stand->AddComponent<DragRotate>();
    reveal.turntable->target = turntable->GetTransform();
}

void BuildRevealParts(NewItemDisplay& reveal, engine::GameObject& canvas) {
    engine::GameObject* object = reveal.GetGameObject();
    LocalisedLabel("Title", object, "newItem_title");
    BuildRevealStand(reveal, object);
    reveal.itemNameText = Label("ItemName", object);
    // Goes through NewItemDisplay rather than the UIScreen reference CloseButton uses, so Close is
    // looked up in the reveal's own type.
    ButtonTo<NewItemDisplay>("Close", object, "store_close", &reveal, [](NewItemDisplay& r) { r.Close(); });
    reveal.feedbackPopup = BuildFeedbackPopup(canvas);
}

}  // namespace

// The board and the canvas must be set in `parts` before the call. The slot menu comes first
// because the delete screen and the library are attached to it.
void BuildBoardScreens(GameSceneParts& parts) {
    MergeManager& board = *parts.board;
    engine::GameObject& canvas = *parts.canvas;
    SlotMenu* menu = BuildSlotMenu(board, canvas);
    BuildDeleteScreen(board, *menu, canvas);
    menu->library = BuildLibrary(canvas);
    BuildShopsScreen(board, canvas);
    // BuildMerging creates this screen; if it hasn't run, the reveal's parts and the feedback
    // popup are left out.
    if (board.newItemScreen) BuildRevealParts(*board.newItemScreen, canvas);
}
