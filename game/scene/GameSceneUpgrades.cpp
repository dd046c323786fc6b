// The forge upgrades and the gem store: under the canvas the upgrade screen with its two tabs
// (the five rows with the quick purchase, and the store's list), the store's pop-up and the
// button that opens the screen; the upgrade controller beside the board controller gets its
// parts. The rows' numbers and the store's items come from Tuning/Upgrades.json and
// Tuning/GemStore.json; a refused table leaves the rows without descriptions or the store empty.
#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/TuningFile.h"
#include "game/localisation/LocaliseText.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/UpgradeController.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/UIScreen.h"

namespace {

using Upgrade = UpgradeController::Upgrade;

constexpr float ItemHeight = 120;
// Four items of ItemHeight fill the view exactly (4 x 120 = 480); a fifth makes the content taller
// than the view.
constexpr float ListViewHeight = 480;
constexpr float BarHeight = 110;
constexpr float IconSize = 72;
constexpr float TabMarkHeight = 12;
constexpr engine::Color TabMarkColour{1.0f, 0.80f, 0.25f, 1.0f};
// Title, level, cost, description, buy, notify: the words get the room.
const std::vector<float> RowWeights{2.2f, 0.6f, 1.2f, 3.0f, 1.6f, 0.8f};
// Applied on both sides of the middle between the tabs, which leaves 20 there, and once between
// each bar and the panel.
constexpr float Gap = 10;

// The fixed half of an upgrade row; its numbers come from the tuning table. The name is also how
// LayOutUpgradeScreen finds the row again, so it has to be unique within the standard panel.
struct RowLook {
    Upgrade upgrade;
    const char* name;
    const char* title;  // localisation key
    void (UpgradeController::*buy)();
};

// The order here is the order in which the rows are created. It need not follow the enum, because
// BuildStandardPanel picks each row's tuning by the enum's value.
constexpr RowLook RowLooks[] = {
    {Upgrade::Forge, "ForgeRow", "upgrade_forge", &UpgradeController::BuyForge},
    {Upgrade::Speed, "SpeedRow", "upgrade_speed", &UpgradeController::BuySpeed},
    {Upgrade::Gem, "GemRow", "upgrade_gem", &UpgradeController::BuyGemChance},
    {Upgrade::Double, "DoubleRow", "upgrade_double", &UpgradeController::BuyDouble},
    {Upgrade::LevelBoost, "BoostRow", "upgrade_boost", &UpgradeController::BuyLevelBoost},
};

// A method of a scene component for a control's event; nothing once the component is gone.
template <class T, class... Args>
auto Call(T* target, void (T::*method)(Args...)) {
    // T is deduced from both arguments, so the pointer's type has to be the class that declares
    // the method. The event's arguments are forwarded unchanged and must suit the method's
    // parameters.
    return [target = engine::WeakRef<T>(target), method](auto&&... args) {
        if (T* live = target.Get()) (live->*method)(std::forward<decltype(args)>(args)...);
    };
}

engine::Text* AddText(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

void AddLabel(const char* name, engine::GameObject* parent, const std::string& key) {
    engine::GameObject* label = engine::GameObject::Create(name, parent);
    label->AddComponent<engine::Text>();
    label->AddComponent<LocaliseText>()->id = key;
}

// Gives the button neither a face nor a place; the caller or the layout step at the end sees to
// that.
engine::Button* AddButton(const char* name, engine::GameObject* parent, const std::string& labelKey) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* button = object->AddComponent<engine::Button>();
    AddLabel("Label", object, labelKey);
    return button;
}

// ScreenObject hands the object over inactive, so a new screen stays hidden while its contents are
// built.
template <class Screen = UIScreen>
Screen* AddScreen(const char* name, engine::GameObject& canvas) {
    return ScreenObject(name, &canvas)->AddComponent<Screen>();
}

// Starts as a box 600 wide at the parent's bottom left corner. A caller that stretches it across
// the parent must also reset sizeDelta.x, as BuildList does.
engine::RectTransform* AddBox(const char* name, engine::GameObject* parent, float height) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {600, height};
    return rect;
}

void BuildRow(UpgradeController& controller, const RowLook& look, const UpgradeSlot& tuning, engine::GameObject* panel,
              bool withDescription) {
    engine::GameObject* object = engine::GameObject::Create(look.name, panel);
    UpgradeSlot& row = controller.Row(look.upgrade);
    // Overwrites the whole slot, widget pointers included, so it must come before the assignments
    // below; done later, it would wipe the texts and the button just stored.
    row = tuning;
    AddLabel("Title", object, look.title);
    row.currentLevelText = AddText("Level", object);
    row.costText = AddText("Cost", object);
    if (withDescription) row.descriptionText = AddText("Description", object);
    row.button = AddButton("Buy", object, "upgrade_buy");
    row.button->onClick.Add(Call(&controller, look.buy));
    row.notificationToggle = engine::GameObject::Create("Notify", object)->AddComponent<engine::Toggle>();
    // The toggle's new state is ignored: switching on and switching off both simply call
    // UpdateValues.
    row.notificationToggle->onValueChanged.Add([target = engine::WeakRef<UpgradeController>(&controller)](bool) {
        if (target) target->UpdateValues();
    });
}

void BuildStandardPanel(UpgradeController& controller, engine::GameObject* screen, float maxSpawnTime) {
    controller.standardPanel = engine::GameObject::Create("StandardPanel", screen);
    TuningFile file("Upgrades");
    const std::optional<std::array<UpgradeSlot, 5>> rows = UpgradeSlot::ReadRows(file, maxSpawnTime);
    for (const RowLook& look : RowLooks) {
        // Indexed by the enum's value, so the values must stay within 0 to 4 for the five rows
        // read. When the table was refused, each row starts from a default slot and gets no
        // description text.
        const UpgradeSlot tuning = rows ? (*rows)[static_cast<std::size_t>(look.upgrade)] : UpgradeSlot{};
        BuildRow(controller, look, tuning, controller.standardPanel, rows.has_value());
    }
    engine::Button* quick = AddButton("QuickPurchase", controller.standardPanel, "upgrade_buyAll");
    quick->onClick.Add(Call(&controller, &UpgradeController::QuickUpgrade));
    // The controller keeps the button's object rather than the button, and the cost text is
    // created under it, so hiding that object hides both.
    controller.quickPurchaseButton = quick->GetGameObject();
    controller.quickPurchaseCost = AddText("Cost", controller.quickPurchaseButton);
}

// A gem at the right end of a price, which says what the number counts.
void GemIcon(engine::Text& price) {
    engine::GameObject* object = engine::GameObject::Create("GemIcon", price.GetGameObject());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchor and pivot share the middle of the right edge, so the icon covers the last 72 units of
    // the price's width and stays there when the width changes.
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 0.5f};
    rect->sizeDelta = {IconSize, IconSize};
    auto* icon = object->AddComponent<engine::Image>();
    icon->spriteName = "gem";
    // Lets a tap on the gem through to whatever lies beneath it, such as the item button that
    // holds the price.
    icon->raycastTarget = false;
}

// The pop-up is a screen of its own on the canvas, not a child of the upgrade screen, so closing
// it leaves the upgrade screen as it was.
void BuildPopup(EpicUpgradeController& store, engine::GameObject& canvas) {
    store.popup = AddScreen("GemStorePopup", canvas);
    engine::GameObject* popup = store.popup->GetGameObject();
    store.popupDescription = AddText("Description", popup);
    // Text and icon share this parent, so the whole amount can be shown or hidden through one
    // object.
    store.currencyObject = engine::GameObject::Create("Amount", popup);
    store.currencyText = AddText("Text", store.currencyObject);
    store.currencyIcon = engine::GameObject::Create("Icon", store.currencyObject)->AddComponent<engine::Image>();
    // A small square at the amount's right end, not a cell as wide as the amount's text.
    auto* icon = store.currencyIcon->GetGameObject()->AddComponent<engine::RectTransform>();
    icon->anchorMin = icon->anchorMax = icon->pivot = {1, 0.5f};
    icon->sizeDelta = {IconSize, IconSize};
    // Only the two sprite names are stored here; the currency icon itself is given no sprite while
    // building.
    store.goldIcon = "gold";
    store.gemIcon = "gem";
    store.costText = AddText("Cost", popup);
    GemIcon(*store.costText);
    store.purchaseButton = AddButton("Buy", popup, "store_buy");
    // The cast names the form of Purchase without arguments, so that Call can deduce its types
    // even where the name is overloaded.
    store.purchaseButton->onClick.Add(
        Call(&store, static_cast<void (EpicUpgradeController::*)()>(&EpicUpgradeController::Purchase)));
    engine::Button* getMore = AddButton("GetMore", popup, "store_getMore");
    // Pressing this only closes the pop-up, just as the close button does.
    getMore->onClick.Add(Call(store.popup, &UIScreen::Close));
    store.getMoreButton = getMore->GetGameObject();
    engine::Button* close = AddButton("Close", popup, "store_close");
    close->onClick.Add(Call(store.popup, &UIScreen::Close));
}

// One button per item in a list taller than its view, so that the store's positions scroll it.
void BuildList(EpicUpgradeController& store, engine::GameObject* panel, const std::vector<EpicUpgradeRow>& rows) {
    engine::RectTransform* view = AddBox("List", panel, ListViewHeight);
    // Across the panel's width from its top; the items stand from the content's top down.
    view->anchorMin = {0, 1};
    view->anchorMax = view->pivot = {1, 1};
    // With the anchors stretched across the panel, sizeDelta.x is added to the panel's width;
    // AddBox's 600 left in place would make the view 600 wider than the panel.
    view->sizeDelta.x = 0;
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Never shorter than the view: 3 items need 360 and get 480, while 6 items get 720 and leave
    // 240 to scroll.
    const float contentHeight = std::max(ListViewHeight, ItemHeight * static_cast<float>(rows.size()));
    scroll->content = AddBox("Content", view->GetGameObject(), contentHeight);
    scroll->content->anchorMin = {0, 1};
    scroll->content->anchorMax = scroll->content->pivot = {1, 1};
    scroll->content->sizeDelta.x = 0;
    store.content = scroll;
    for (const EpicUpgradeRow& row : rows) {
        // The handler goes on the stored item, not on the row it was copied from. This reference
        // is used only within the current pass, since the next emplace_back may move the items.
        EpicUpgrade& item = store.epicUpgrades.emplace_back(row.item);
        // Copies the grant, because the handler outlives this loop and must not depend on the
        // caller's rows.
        item.OnPurchase.Add([grant = row.grant] { grant.Apply(); });
        engine::Button* button = AddButton(item.id.c_str(), scroll->content->GetGameObject(), row.title);
        engine::Text* price = AddText("Price", button->GetGameObject());
        price->text = CurrencyController::FormatToString(item.gemCost);
        GemIcon(*price);
        // The item has already been added, so the first one sees a size of 1 and takes index 0.
        // This counts on the store's list being empty when the loop begins.
        uilayout::PlaceListRow(*button->GetGameObject(), static_cast<int>(store.epicUpgrades.size()) - 1, ItemHeight);
        // Keeps a copy of the id instead of a reference to the item, and lets the store look the
        // item up at press time.
        button->onClick.Add([target = engine::WeakRef<EpicUpgradeController>(&store), id = item.id] {
            if (target) target->Select(id);
        });
    }
}

// The epic panel and the gem display start hidden, matching BuildTabs, which starts with the
// upgrades tab selected. Change the starting tab in both places.
void BuildEpicPanel(UpgradeController& controller, engine::GameObject* screen, engine::GameObject& canvas) {
    controller.epicPanel = engine::GameObject::Create("EpicPanel", screen);
    controller.epicPanel->SetActive(false);
    controller.gemsDisplay = engine::GameObject::Create("GemsDisplay", screen);
    controller.gemsDisplay->SetActive(false);
    // On an object of its own that is always active: the reference time is fixed at start.
    auto* store = engine::GameObject::Create("GemStore", &canvas)->AddComponent<EpicUpgradeController>();
    TuningFile file("GemStore");
    BuildList(*store, controller.epicPanel, EpicUpgradeController::ReadItems(file));
    BuildPopup(*store, canvas);
}

// A bright strip along the tab's lower edge: the selected tab cannot be pressed, so its face is
// greyed, and the strip tells it from a button that is merely unavailable.
engine::GameObject* TabMark(engine::Button& tab, bool shown) {
    engine::GameObject* mark = engine::GameObject::Create("Selected", tab.GetGameObject());
    auto* rect = mark->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    // Zero width on stretched anchors means exactly the tab's width; the strip rises 12 from the
    // lower edge.
    rect->sizeDelta = {0, TabMarkHeight};
    auto* image = mark->AddComponent<engine::Image>();
    image->color = TabMarkColour;
    image->raycastTarget = false;
    mark->SetActive(shown);
    return mark;
}

void BuildTabs(UpgradeController& controller, engine::GameObject* screen) {
    controller.standardButton = AddButton("UpgradesTab", screen, "upgrade_title");
    controller.standardButton->onClick.Add(Call(&controller, &UpgradeController::SelectStandard));
    // The selected tab is the one that cannot be pressed. This state, the two marks and the hidden
    // epic panel together describe the screen before the first tab press.
    controller.standardButton->interactable = false;
    controller.standardMark = TabMark(*controller.standardButton, true);
    controller.epicButton = AddButton("GemStoreTab", screen, "upgrade_tabStore");
    controller.epicButton->onClick.Add(Call(&controller, &UpgradeController::SelectEpic));
    controller.epicMark = TabMark(*controller.epicButton, false);
}

// The tabs along the top, the close button along the bottom, either panel between them.
void LayOutUpgradeScreen(UpgradeController& controller, engine::GameObject& closeButton) {
    // The left tab ends 10 before the middle and the right one starts 10 after it; both hang 110
    // down from the top.
    uilayout::Place(*controller.standardButton->GetGameObject(), {0, 1}, {0.5f, 1}, {0, -BarHeight}, {-Gap, 0});
    uilayout::Place(*controller.epicButton->GetGameObject(), {0.5f, 1}, {1, 1}, {Gap, -BarHeight}, {0, 0});
    uilayout::Place(closeButton, {0, 0}, {1, 0}, {0, 0}, {0, BarHeight});
    // Each panel is inset by 110 + 10 = 120 at top and bottom, so a screen 1000 tall leaves it
    // 760. All three share the same area.
    for (engine::GameObject* panel : {controller.standardPanel, controller.epicPanel, controller.gemsDisplay})
        uilayout::Place(*panel, {0, 0}, {1, 1}, {0, BarHeight + Gap}, {0, -BarHeight - Gap});
    // The epic panel is placed but left out here, since BuildList has already anchored its list
    // and placed the items.
    for (engine::GameObject* part : {controller.standardButton->GetGameObject(), controller.epicButton->GetGameObject(),
                                     &closeButton, controller.standardPanel})
        uilayout::LayOut(*part);
    // Rows are found by the name they were created with; a name without a match is skipped.
    for (const RowLook& look : RowLooks)
        if (engine::GameObject* row = controller.standardPanel->Find(look.name)) uilayout::SpreadRow(*row, RowWeights);
}

}  // namespace

// The board object must already carry its UpgradeController. The tabs, both panels and the close
// button must all exist before LayOutUpgradeScreen runs, because it reads them through the
// controller.
void BuildUpgrades(GameSceneParts& parts) {
    engine::GameObject& canvas = *parts.canvas;
    auto* controller = parts.boardObject->GetComponent<UpgradeController>();
    controller->upgradeScreen = AddScreen("UpgradeScreen", canvas);
    engine::GameObject* screen = controller->upgradeScreen->GetGameObject();
    BuildTabs(*controller, screen);
    BuildStandardPanel(*controller, screen, parts.tuning.maxSpawnTime);
    BuildEpicPanel(*controller, screen, canvas);
    engine::Button* close = AddButton("Close", screen, "store_close");
    close->onClick.Add(Call(controller->upgradeScreen, &UIScreen::Close));
    LayOutUpgradeScreen(*controller, *close->GetGameObject());

    engine::Button* open = AddButton("ForgeUpgradesButton", &canvas, "upgrade_title");
    open->onClick.Add([controller = engine::WeakRef<UpgradeController>(controller)] {
        if (!controller) return;
        // SetupScreen runs after Open on every press, so the screen is set up anew each time this
        // button opens it.
        controller->upgradeScreen->Open();
        controller->SetupScreen();
    });
}
