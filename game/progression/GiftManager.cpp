/*
 * Times the gifts on the board, opens the gift screen and pays out the choice taken. Update runs
 * nextGift down and then tries to place a gift; the board's tap event leads through OpenTappedGift
 * to OpenGiftMenu, which picks selectedGift. Both claims find the gift through that index, and
 * closing sets it back to -1, so an opened gift is granted at most once. The amount texts at the
 * end serve the gifts' descriptions.
 */
#include "game/progression/GiftManager.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "game/board/BoardEarnings.h"
#include "game/board/BoardEvents.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/RewardedGrant.h"
#include "game/core/SceneInstance.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/VaultBonus.h"
#include "game/screens/UIScreen.h"

namespace {

constexpr std::string_view MinutesSuffix = "mins";
constexpr double SecondsPerMinute = 60;

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "30x" and "30 " both fail. from_chars does not skip
    // leading blanks either.
    return error == std::errc() && at == end && !text.empty();
}

// With 10 gold per second in total and a multiplier of 2, 30 minutes give 30 * 60 * 10 * 2 =
// 36000.
double MinutesOfIncome(int minutes) {
    const BoardEarnings* board = BoardEarnings::Find();
    if (!board) return 0;
    return minutes * SecondsPerMinute * (board->GetTotalGPS() + board->GoldFromOtherShops()) *
           board->GlobalIncomeMultiplier();
}

// Without a board the list is empty, which TryPlaceGift treats like a full board.
std::vector<CenterToObject*> EmptyTiles() {
    std::vector<CenterToObject*> empty;
    if (const BoardTiles* board = BoardTiles::Find())
        for (CenterToObject* tile : board->Tiles())
            if (tile && tile->State() == TileState::Empty) empty.push_back(tile);
    return empty;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

GiftManager* GiftManager::Instance() { return SceneInstance<GiftManager>::Get(); }

void GiftManager::Awake() {
    SceneInstance<GiftManager>::Store(this);
    // Subscribing here and not in Start lets a return that is announced between the two still
    // reach HurryFirstGift.
    BoardEvents& board = BoardEvents::Current();
    giftTapped = board.giftTapped.Subscribe([this] { OpenTappedGift(); });
    awayEarningsOffered = board.awayEarningsOffered.Subscribe([this] { HurryFirstGift(); });
}

// A return announced before this start keeps its short wait.
void GiftManager::Start() {
    giftsActive = true;
    // Without this test the random wait would overwrite the short one already set by
    // HurryFirstGift.
    if (hurried == 0) nextGift = RandomWait();
}

void GiftManager::Update() {
    // While gifts are inactive the countdown stands still and later goes on from where it stopped.
    if (!giftsActive) return;
    nextGift -= engine::Time::DeltaTime();
    if (nextGift > 0) return;
    TryPlaceGift();
}

float GiftManager::RandomWait() const { return engine::Random::Range(minTime, maxTime); }

// A full board, or no advert to show, only restarts the wait.
void GiftManager::TryPlaceGift() {
    const std::vector<CenterToObject*> empty = EmptyTiles();
    if (empty.empty() || !RewardedGrant::IsAvailable()) {
        nextGift = RandomWait();
        return;
    }
    // The size is the exclusive upper bound, so three empty tiles give an index from 0 to 2. The
    // check above guarantees at least one tile.
    empty[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(empty.size())))]->SetupGift();
    // With the default times the next gift is tried 615 to 1215 seconds later.
    nextGift = RandomWait() + PlacedExtraWait;
}

// Replaces whatever wait was left. The count also tells Start that a return has already been
// announced.
void GiftManager::HurryFirstGift() {
    ++hurried;
    nextGift = HurriedWait;
}

void GiftManager::OpenTappedGift() {
    const EpicUpgradeController* store = EpicUpgradeController::Instance();
    // The hours run from the store's reference time, set 24 hours after the first start, so these
    // limits fall 72 and 36 hours after that start. The random draw happens only between the two.
    // Without a store both choices are offered.
    const bool adOnly =
        store && (store->GetHasElapsed(48) || (store->GetHasElapsed(12) && engine::Random::ValueBelowOne() < 0.5f));
    OpenGiftMenu(adOnly);
}

void GiftManager::OpenGiftMenu(bool adOnly) {
    // The vault bonus takes the place of the gift: no gift is selected and the gift screen stays
    // as it was.
    if (VaultBonus* bonus = VaultBonus::Instance(); bonus && bonus->ShouldOfferBonus()) {
        bonus->Open();
        return;
    }
    if (gifts.empty()) {
        engine::Log::Warning("Gifts: a gift was tapped but no gift is defined");
        return;
    }
    selectedGift = engine::Random::Range(0, static_cast<int>(gifts.size()));
    adOnlyShown = adOnly;
    if (giftScreen) giftScreen->Open();
    // Checked again because an advert that was available when the gift was placed may be gone by
    // the time it is tapped.
    if (watchAdButton) watchAdButton->interactable = RewardedGrant::IsAvailable();
    const Gift& gift = gifts[static_cast<std::size_t>(selectedGift)];
    SetText(standardText, gift.standard.GetDescription());
    SetText(boostText, gift.boost.GetDescription());
    // Set in both directions, so that objects hidden by an earlier advert-only gift come back for
    // a normal one.
    for (engine::GameObject* object : hideAdOnly)
        if (object) object->SetActive(!adOnly);
}

// The range check covers the -1 of a closed gift as well as a list that has become shorter. The
// pointer leads into `gifts`, so it must not be kept across a change to that list.
const Gift* GiftManager::SelectedGift() const {
    if (selectedGift < 0 || selectedGift >= static_cast<int>(gifts.size())) return nullptr;
    return &gifts[static_cast<std::size_t>(selectedGift)];
}

void GiftManager::ClaimStandard() {
    const Gift* gift = SelectedGift();
    // The advert-only form is enforced here as well, not just by hiding objects on the screen.
    if (!gift || adOnlyShown) return;
    gift->ActivateStandard();
    CloseGift();
}

void GiftManager::ClaimBoost() {
    if (!SelectedGift()) return;
    // The reward comes through a callback, so the gift is not captured; ProcessBoost looks it up
    // again at that moment.
    RewardedGrant::Offer(Placement, this, [this](RewardedGrant::Source source) {
        ProcessBoost();
        if (source == RewardedGrant::Source::AdvertWatched) AnalyticsHelper::NewEvent("WatchAd:Gift_Claim");
    });
}

// An advert that ends after its gift was claimed or closed grants nothing.
void GiftManager::ProcessBoost() {
    const Gift* gift = SelectedGift();
    if (!gift) {
        engine::Log::Warning("Gifts: a boosted reward arrived with no gift open; nothing is granted");
        return;
    }
    // Granted before closing, since CloseGift clears the selection.
    gift->ActivateBoost();
    CloseGift();
}

void GiftManager::CloseGift() {
    // From here on SelectedGift returns null, so a second tap on either claim does nothing.
    selectedGift = -1;
    if (giftScreen) giftScreen->Close();
}

void GiftManager::AddGems(int gems) {
    GemManager::AddGems(static_cast<float>(gems), "giftGems" + std::to_string(gems), "Gift");
}

std::string GiftManager::ParseInput(std::string_view format) {
    if (format.find(MinutesSuffix) != std::string_view::npos) {
        // Strips trailing letters of the suffix one by one: "30mins" leaves "30". A bare "mins"
        // leaves nothing, fails to parse and is returned as it was.
        std::string_view rest = format;
        while (!rest.empty() && MinutesSuffix.find(rest.back()) != std::string_view::npos) rest.remove_suffix(1);
        int minutes = 0;
        if (!ParseWhole(rest, minutes)) return std::string(format);
        return CurrencyController::FormatToString(MinutesOfIncome(minutes));
    }
    // Read as a double, so an amount with a fraction, such as "2.5", is formatted too.
    double number = 0;
    if (ParseWhole(format, number)) return CurrencyController::FormatToString(number);
    return std::string(format);
}
