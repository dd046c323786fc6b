// The store's items, the pop-up, purchase, scrolling and the amount texts.
#include "game/progression/EpicUpgradeController.h"

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/general/SceneHelper.h"
#include "game/board/BoardEarnings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/board/wallet/RecordAmount.h"
#include "game/localisation/LocalisationManager.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIScreen.h"

namespace {

// Kept per engine runtime instead of in a plain static. Instance() tests the weak reference on
// every call and searches the scene again once it is empty.
struct EpicUpgradeControllerState {
    engine::WeakRef<EpicUpgradeController> instance;
};

EpicUpgradeControllerState& State() { return engine::Runtime::Current().State<EpicUpgradeControllerState>(); }

// Serves in two ways: as the text that marks an amount as hours, and as the set of letters to
// strip from its end.
constexpr std::string_view HoursMark = "hrs";

// Gold is hours times 3600 seconds times the gold per second of all shops times the global
// multiplier. With 10 gold per second in total and a multiplier of 3, 2 hours give 2 * 3600 * 10 *
// 3 = 216000. Without a board the result is 0, so the pop-up still gets a text.
double HoursOfIncome(int hours) {
    const BoardEarnings* board = BoardEarnings::Find();
    if (!board) return 0;
    return hours * 3600.0 * (board->GetTotalGPS() + board->GoldFromOtherShops()) * board->GlobalIncomeMultiplier();
}

// Without a localisation manager the key itself is shown.
std::string Localised(const std::string& key) {
    LocalisationManager* localisation = LocalisationManager::Instance();
    return localisation ? localisation->GetLocalisedString(key) : key;
}

// Drops any trailing run of the letters h, r and s, not the exact mark. "2hrs" becomes "2", while
// "2 hrs" becomes "2 " and leaves its blank for WithoutBlanksAround.
std::string WithoutTrailingHoursMark(std::string text) {
    while (!text.empty() && HoursMark.find(text.back()) != std::string_view::npos) text.pop_back();
    return text;
}

// "2 hrs" is written as often as "2hrs".
std::string_view WithoutBlanksAround(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    const std::size_t first = text.find_first_not_of(Blanks);
    // A text of blanks alone has no first character to start from, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

// The scene search lets callers reach the controller before its Awake has run. What it finds is
// stored, so later calls skip the search.
EpicUpgradeController* EpicUpgradeController::Instance() {
    EpicUpgradeControllerState& state = State();
    if (!state.instance) state.instance = Vorn::General::SceneHelper::GetComponentInScene<EpicUpgradeController>();
    return state.instance.Get();
}

void EpicUpgradeController::Awake() {
    State().instance = this;
    // The first item with an id wins and a later duplicate is not found by id. The map points into
    // the deque, so the items must be listed before Awake and must stay where they are.
    for (const EpicUpgrade& item : epicUpgrades) epicDictionary.try_emplace(item.id, &item);
}

// The map's std::less<> compares a string_view with the keys directly, so no temporary string is
// built.
const EpicUpgrade* EpicUpgradeController::Find(std::string_view id) const {
    auto found = epicDictionary.find(id);
    return found == epicDictionary.end() ? nullptr : found->second;
}

// ---- Pop-up and purchase

void EpicUpgradeController::Select(const std::string& id) {
    const EpicUpgrade* item = Find(id);
    if (!item) return;
    selectedID = id;
    AudioManager::Play("Click", 1.0f);
    if (popup) popup->Open();
    ShowItem(*item);
}

// Fills whichever scene parts are present. The description and the amount line have separate
// texts, "format" and "amount", though both go through ParseInput.
void EpicUpgradeController::ShowItem(const EpicUpgrade& item) {
    if (popupDescription)
        popupDescription->text =
            item.formatDescription ? FormatDescription(item.description, item.format) : Localised(item.description);
    if (currencyObject) currencyObject->SetActive(item.displayCurrency);
    if (currencyText) currencyText->text = ParseInput(item.amount);
    if (currencyIcon) currencyIcon->spriteName = item.currencyType == Currency::Gems ? gemIcon : goldIcon;
    if (costText) costText->text = CurrencyController::FormatToString(item.gemCost);
    // A balance equal to the price is enough. The result holds for the moment of showing only;
    // Purchase relies on SpendGems instead of on this value.
    const bool affordable = GemManager::CurrentGems() >= item.gemCost;
    if (purchaseButton) purchaseButton->interactable = affordable;
    if (getMoreButton) getMoreButton->SetActive(!affordable);
}

// `gemCost` is 0 for an unknown id, but holds the price even when the gems cannot be spent, so the
// caller must go by the returned bool.
bool EpicUpgradeController::Purchase(const std::string& itemId, double& gemCost) {
    gemCost = 0;
    const EpicUpgrade* item = Find(itemId);
    if (!item) return false;
    gemCost = item->gemCost;
    // The gems go first: the analytics event, the grant and the closing of the pop-up all depend
    // on this having succeeded.
    if (!GemManager::SpendGems(static_cast<float>(gemCost), itemId, "GemStore")) return false;
    AudioManager::Play("Click", 1.0f);
    AnalyticsHelper::NewEvent("GemStore:Purchase:" + itemId);
    item->Purchase();
    if (popup) popup->Close();
    return true;
}

void EpicUpgradeController::OpenAtPos(float position) {
    if (content) content->SetVerticalNormalizedPosition(position);
}

// ---- Texts

std::string EpicUpgradeController::ParseInput(const std::string& format) const {
    // The hours mark is looked for before a plain number is tried, since a text such as "2hrs"
    // needs its mark removed before it can be read as a count.
    if (format.find(HoursMark) != std::string::npos) {
        // The trimmed view points into the temporary string made here, which lives only to the end
        // of this statement. Storing the view in a variable of its own would leave it dangling.
        const auto hours = RecordAmount::ReadCount(WithoutBlanksAround(WithoutTrailingHoursMark(format)));
        // When the rest is not a count, the whole text is shown unchanged, mark included.
        return hours ? CurrencyController::FormatToString(HoursOfIncome(*hours)) : format;
    }
    if (const auto number = RecordAmount::Read(format)) return CurrencyController::FormatToString(*number);
    return format;
}

// The placeholder takes the parsed amount, so a format of "2hrs" appears as gold and not as hours.
// Without a localisation manager the bare key is returned and the amount is left out.
std::string EpicUpgradeController::FormatDescription(const std::string& description, const std::string& format) const {
    LocalisationManager* localisation = LocalisationManager::Instance();
    if (!localisation) return description;
    const std::string amount = ParseInput(format);
    return localisation->GetFormattedString(description, {{amount}});
}
