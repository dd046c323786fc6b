/*
 * Plays the game through its own managers, on simulated time. Play alternates single frames with
 * Act, which does at most one main action per turn, and with BeAway, which jumps over an absence.
 * The after-frame hook moves the seconds count and the fake clock together, and every deadline
 * here is measured in those seconds. Act tries its steps in a fixed order, and steps that need
 * several turns, such as the away offer, a gift or the prestige, keep their progress in members
 * between calls.
 */
#include "app/core/BalanceBot.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/loop/Application.h"
#include "engine/random/Random.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/FakeClock.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/ShopsScreen.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/BonusManager.h"
#include "game/progression/GiftManager.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/UpgradeController.h"
#include "game/screens/UIScreen.h"

namespace app {

namespace {

// Long enough for the doubling advert to end before the offer is collected.
constexpr double AwayOfferSeconds = 3;

// mkdtemp fills in the X's of the string itself, so the returned text is the folder made. An empty
// path means failure: Play then refuses to start and the destructor removes nothing.
std::filesystem::path ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "forge-bot-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

PlayerOptions BotOptions(const std::filesystem::path& folder, float frameStep) {
    PlayerOptions options;
    options.dataDir = folder;
    options.acceptTerms = true;
    options.noWindow = true;  // the stand-in's adverts are watched to the end
    options.frameStep = frameStep;
    return options;
}

}  // namespace

BalanceBot::BalanceBot() : BalanceBot(Pace{}) {}

// Members are built in the order the header declares them, so the folder exists before the
// player's options name it.
BalanceBot::BalanceBot(Pace pace)
    : pace(pace),
      folder(ScratchFolder()),
      player(BotOptions(folder, pace.frameStep)),
      nextAbsence(pace.sessionSeconds) {
    clock = &engine::FakeClock::Install();
    engine::Random::InitState(pace.seed);
    // The sink holds a pointer to this bot, which is why the destructor takes it out first. The
    // search keeps an error repeated every frame from filling the list.
    engine::Log::SetSink([this](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error &&
            std::find(errors.begin(), errors.end(), line.message) == errors.end())
            errors.push_back(line.message);
    });
    player.SetAfterFrame([this] {
        seconds += this->pace.frameStep;
        clock->Advance(engine::TimeSpan::FromSeconds(this->pace.frameStep));
    });
}

BalanceBot::~BalanceBot() {
    engine::Log::SetSink(nullptr);
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

// True says only that the game came up; whether the prestige or the time limit ended the run is
// told by Prestiged().
bool BalanceBot::Play(double limitSeconds) {
    if (folder.empty() || !player.Boot()) return false;
    Pass(1);
    if (!MergeManager::Instance()) return false;
    while (seconds < limitSeconds && !prestiged && !engine::Application::ShouldExit()) {
        if (seconds >= nextAbsence) BeAway();
        if (seconds >= nextAction) {
            // Counted from now, not from the missed deadline, so an absence leaves no backlog:
            // after 180 seconds away the bot acts once and then waits the usual 0.5 seconds.
            nextAction = seconds + pace.actionSeconds;
            Act();
        }
        Pass(pace.frameStep);
    }
    engine::Application::Quit();
    return true;
}

void BalanceBot::Pass(double simulated) {
    // Rounds to the nearest whole frame, but runs at least one so that time always moves: one
    // second at 1/30 is 30 frames.
    player.RunFrames(std::max(1, static_cast<int>(std::lround(simulated / pace.frameStep))));
}

double BalanceBot::SecondsTo(const std::string& name) const {
    const auto found =
        std::find_if(milestones.begin(), milestones.end(), [&](const Milestone& m) { return m.name == name; });
    return found == milestones.end() ? -1 : found->seconds;
}

std::string BalanceBot::ItemLevelMilestone(const std::string& shopId, int level) {
    return shopId + " item level " + std::to_string(level);
}

std::string BalanceBot::ShopMilestone(int shopIndex) { return "shop " + std::to_string(shopIndex) + " unlocked"; }

void BalanceBot::Note(const std::string& name) {
    const CurrencyController* wallet = CurrencyController::Instance();
    // Only the first time counts, so callers may note the same name again and again. SecondsTo
    // gives a negative number just for names not yet listed.
    if (SecondsTo(name) < 0) milestones.push_back({name, seconds, wallet ? wallet->totalGoldEver : 0});
}

void BalanceBot::NoteLevels(const MergeManager& board) {
    // Starts at -1 so that level 0 is noted too. A jump from 2 to 5 notes 3, 4 and 5 at the same
    // moment, and a later drop of the round's highest notes nothing twice.
    int& seen = highestSeen.try_emplace(board.SelectedShop(), -1).first->second;
    for (int level = seen + 1; level <= board.HighestThisRound(); ++level)
        Note(ItemLevelMilestone(board.SelectedShop(), level));
    seen = std::max(seen, board.HighestThisRound());
}

// The game goes to the background, the clock moves on without frames, and the game comes back.
void BalanceBot::BeAway() {
    // Set before the absence is added, so it includes it: leaving at 1200 gives 1200 + 180 + 1200
    // = 2580, a full session after the return at 1380.
    nextAbsence = seconds + pace.absenceSeconds + pace.sessionSeconds;
    engine::Application::GoToBackground();
    engine::SaveWriter::Drain();
    clock->Advance(engine::TimeSpan::FromSeconds(pace.absenceSeconds));
    // No frame runs here, so the after-frame hook does not count this time; clock and seconds are
    // both moved by hand to stay in step.
    seconds += pace.absenceSeconds;
    engine::Application::ComeBack();
}

// One action of the player's hand, the first that applies.
void BalanceBot::Act() {
    MergeManager* board = MergeManager::Instance();
    CurrencyController* wallet = CurrencyController::Instance();
    auto* upgrades = engine::FindObjectOfType<UpgradeController>();
    if (!board || !wallet || !upgrades || SoulGemMenu::resetting()) return;
    // Reached only when the guard above no longer sees a reset running, so the first turn after it
    // ends the run.
    if (prestigeStarted) {
        prestiged = true;  // the reset has run
        return;
    }
    NoteLevels(*board);
    // Each of these returns true when it used up the turn, and the chain stops there. The bonus
    // adverts below do not use it up, so an unlock, upgrade or merge can follow in the same turn.
    if (TakeAwayOffer() || CloseReveal() || TryPrestige(*wallet) || TapGift(*board)) return;
    if (pace.watchAdverts) WatchBonusAdverts();
    if (TryUnlockShop(*board, *wallet) || TryUpgrade(*upgrades, *wallet)) return;
    TryMerge(*board);
}

// Doubles the offer with an advert, then collects it once the advert has ended.
bool BalanceBot::TakeAwayOffer() {
    TimeSinceAwayHandler* away = TimeSinceAwayHandler::Instance();
    if (!away || !away->IsOpening()) {
        // Forgets the closed offer, so the next one gets its own waiting time.
        awayOfferSeen = -1;
        return false;
    }
    if (awayOfferSeen < 0) {
        awayOfferSeen = seconds;
        // Collecting waits for a later turn: an offer first seen at 1380 is taken once its advert
        // was watched, or from 1383 on in any case.
        if (pace.watchAdverts) away->DoubleUp();
    } else if (away->AdWatched() || seconds - awayOfferSeen >= AwayOfferSeconds) {
        away->Collect();
        ++awayOffersCollected;
    }
    return true;
}

bool BalanceBot::CloseReveal() {
    auto* reveal = engine::FindObjectOfType<NewItemDisplay>();
    if (!reveal || !reveal->IsOpen()) return false;
    reveal->Close();
    return true;
}

// Opens a gift on the board and claims it with an advert.
bool BalanceBot::TapGift(MergeManager& board) {
    GiftManager* gifts = GiftManager::Instance();
    if (gifts && gifts->giftScreen && gifts->giftScreen->IsOpen()) {
        // Claiming and closing take turns while the screen stays open: the first turn claims, and
        // if that did not close it, the next one closes it.
        if (giftClaimTried) {
            gifts->giftScreen->Close();  // nothing it offers can be taken
        } else if (pace.watchAdverts) {
            gifts->ClaimBoost();
        } else {
            gifts->ClaimStandard();
        }
        giftClaimTried = !giftClaimTried;
        return true;
    }
    giftClaimTried = false;
    for (CenterToObject* tile : board.allSlots) {
        if (tile->State() != TileState::Gift) continue;
        engine::PointerEventData tap;
        // Only taps the tile; the claim comes on a later turn, when the gift screen is found open.
        tile->OnPointerClick(tap);
        return true;
    }
    return false;
}

// The bonus screen's adverts: double income, automatic merging and the fill, whenever free.
void BalanceBot::WatchBonusAdverts() {
    BonusManager* bonuses = BonusManager::Instance();
    if (!bonuses) return;
    if (!bonuses->IsDoubleActive()) bonuses->Double();
    if (!bonuses->IsAutoMerging()) bonuses->AutoMerge();
    if (!bonuses->IsFillCoolingDown()) bonuses->Fill();
}

bool BalanceBot::TryPrestige(const CurrencyController& wallet) {
    if (wallet.GetSoulGemsToAdd() < PrestigeGain) return false;
    auto* menu = engine::FindObjectOfType<SoulGemMenu>(true);
    if (!menu) return false;
    // Noted before the reset starts, so the time and gold are those of the decision.
    Note(FirstPrestige);
    menu->Open();
    menu->KickOffReset();
    prestigeStarted = true;
    return true;
}

bool BalanceBot::TryUnlockShop(MergeManager& board, const CurrencyController& wallet) {
    const int next = board.CurrentShop() + 1;
    // The index is checked against the shop list first, as the calls after it take it as a shop
    // number; past the last shop nothing is left to unlock.
    if (next >= static_cast<int>(board.allForgeShops.size()) || board.GetShopUnlocked(next) ||
        !board.GetShopUnlockable(next) || wallet.currentGold < board.GetCostToUnlock(next))
        return false;
    auto* shops = engine::FindObjectOfType<ShopsScreen>(true);
    if (!shops) return false;
    shops->Setup(next);
    shops->Unlock();
    // Asks the board again, so a shop that stayed locked is not noted, though the turn is spent
    // either way.
    if (board.GetShopUnlocked(next)) Note(ShopMilestone(next));
    return true;
}

// The cheapest next level that the gold covers.
bool BalanceBot::TryUpgrade(UpgradeController& upgrades, const CurrencyController& wallet) {
    using Upgrade = UpgradeController::Upgrade;
    std::optional<Upgrade> cheapest;
    double lowest = std::numeric_limits<double>::infinity();
    for (Upgrade upgrade : UpgradeController::AllUpgrades) {
        const int level = upgrades.Level(upgrade);
        const double cost = upgrades.Cost(upgrade, level);
        // With 40 gold and costs of 50, 30 and 30 the first 30 wins: 50 is not covered, and the
        // strict comparison keeps the earlier of equals.
        if (level < upgrades.MaxLevel(upgrade) && cost <= wallet.currentGold && cost < lowest) {
            lowest = cost;
            cheapest = upgrade;
        }
    }
    if (!cheapest) return false;
    upgrades.Buy(*cheapest);
    Note(FirstUpgrade);
    return true;
}

bool BalanceBot::TryMerge(MergeManager& board) {
    CenterToObject* from = nullptr;
    CenterToObject* to = nullptr;
    // Merge runs only when a pair was found, so the two null starting values are not passed on
    // after a failed search.
    return board.GetMergeable(from, to) && board.Merge(from, to, false, false);
}

}  // namespace app
