// Offline progress: the board catches up on the time the game did not run, and the gold of
// that time is offered on the away screen.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/board/BoardEvents.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/OfflineBoard.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/DecimalText.h"
#include "game/core/PrestigeState.h"
#include "game/localisation/Localised.h"
#include "game/screens/SimpleTutorial.h"

namespace {

// Catches the board up after an absence and offers the gold for it. HandleReturnToShop copies the
// tiles into an OfflineBoard, runs the spawns and merges there, and ApplyOfflineBoard writes only
// the differences back to the tiles. ReturnToGame is a separate path that turns the seconds away
// into earnings, capped by offlineMaxTime. From this many seconds on it opens the away screen; a
// shorter absence brings up at most the splash screen.
constexpr double SecondsBeforeAwayScreen = 180;
constexpr int OfflineCapNotification = 5;

}  // namespace

// timeLeft is the moment of leaving, not a duration. Must run with the shop's slots and forge
// timer already set up, since both are read here.
void MergeManager::HandleReturnToShop(const engine::DateTime& timeLeft) {
    // Ticks become seconds, less the time already held in timeNotFocussed: 600 s since leaving
    // with 120 s not focussed gives 480.
    const double away =
        static_cast<double>((engine::Clock::ResistantNow() - timeLeft).Ticks()) / engine::TimeSpan::TicksPerSecond -
        timeNotFocussed;
    const ForgeTimer& forge = spawner.Timer();
    // Written as a negation so that NaN is turned away together with zero and negative times. A
    // spawn time of zero or less gives no rate to count with.
    if (!(away > 0) || forge.SpawnTime() <= 0) return;
    const OfflineCounts counts =
        OfflineBoard::Counts(away, forge.SpawnTime(), offlineSpawnRate, minutesToAutoMerge, Flags().mergeOffline);

    std::vector<OfflineBoard::Slot> slots;
    slots.reserve(allSlots.size());
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        const CenterToObject* tile = allSlots[i];
        const bool empty = tile->State() == TileState::Empty;
        const bool item = tile->IsActive() && !tile->IsDragging();
        // A level of -1 means no usable item. The second field separates a truly empty slot from
        // one that is occupied but not available, such as a tile being dragged.
        slots.push_back({item ? tile->ItemIndex() : -1, !empty && !item, GetSlotLocked(static_cast<int>(i))});
    }
    OfflineBoard board(std::move(slots),
                       {EmptyForgeIndex(), GetMaxIndex(), mergeBoost, forge.HigherChance(), forge.GemChance()});
    const int cycles = board.Run(counts.spawns, counts.merges);
    ApplyOfflineBoard(board);
    engine::Log::Info("Cycles: " + std::to_string(cycles));
    if (board.ItemsAdded() > 0)
        engine::Log::Info("Offline progress: new items " + std::to_string(board.ItemsAdded()) + ", merges " +
                          std::to_string(board.MergesDone()));
    RefreshSpawnRate();
}

// The tiles take the offline board once; a merge's own steps that outlast it (the tutorial,
// the highest items, the appendix markers) follow here.
void MergeManager::ApplyOfflineBoard(const OfflineBoard& board) {
    const std::vector<OfflineBoard::Slot>& slots = board.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slot i of the offline board stands for allSlots[i], the order in which
        // HandleReturnToShop built it.
        CenterToObject* tile = allSlots[i];
        const bool wasItem = tile->IsActive() && !tile->IsDragging();
        const int level = slots[i].level;
        // Tiles whose level did not change are left alone, and so is a tile that was not a usable
        // item and still has no level. A tile going from 3 to 5 is set up once at 5, without the
        // steps between.
        if (level < 0 && wasItem)
            tile->SetupEmpty();
        else if (level >= 0 && (!wasItem || tile->ItemIndex() != level))
            tile->SetupAtIndex(level, true);
    }
    if (board.MergesDone() == 0) return;
    if (SimpleTutorial* tutorial = SimpleTutorial::Instance()) tutorial->Complete();
    const int highest = board.HighestMerged();
    // However many merges were made, at most one new-item screen opens, for the highest level. If
    // no active tile holds that level, the record still rises but no screen is shown.
    if (highest > highestReached) {
        highestReached = highest;
        const auto holder = std::find_if(allSlots.begin(), allSlots.end(), [highest](const CenterToObject* tile) {
            return tile->IsActive() && tile->ItemIndex() == highest;
        });
        if (holder != allSlots.end()) ShowNewHighest(*holder);
    }
    if (highest > highestThisRound) {
        highestThisRound = highest;
        SetShopInt(Shop(), "HighestThisRound", highestThisRound);
    }
    CheckForAppendix();
}

engine::Routine MergeManager::ReturnToGame(double totalSeconds, bool firstOpen) {
    co_await engine::NextFrame{};
    // Tested after the wait, so a reset that began during that frame also ends the routine.
    if (PrestigeState::Resetting()) co_return;
    engine::Log::Info("Away for " + DecimalText::General(totalSeconds, ".") + " seconds");
    TimeSinceAwayHandler* awayScreen = timeSinceAwayScreen ? timeSinceAwayScreen : TimeSinceAwayHandler::Instance();
    if (totalSeconds >= SecondsBeforeAwayScreen) {
        // GetEarnings leaves out the global income multiplier, so it is applied here. The amount
        // is only handed to the screen; nothing is added to the wallet at this point.
        const double earned = GetEarnings(totalSeconds) * GlobalIncomeMultiplier();
        engine::Log::Info("Offline earnings offered: " + CurrencyController::FormatToString(earned) + " gold");
        if (awayScreen) awayScreen->OpenMenu(earned, firstOpen);
        // Fires even if there is no away screen to open.
        BoardEvents::Current().awayEarningsOffered.Invoke();
    } else if (firstOpen && awayScreen) {
        awayScreen->PopupSplashScreen();
    }
}

// Time away counts from none to the cap: a clock set back earns nothing.
double MergeManager::GetEarnings(double seconds) const {
    // The cap is in hours and the time in seconds: with a cap of 4, an absence of 18000 s is paid
    // as 14400. The cap must not be negative, as clamp needs its lower bound to be no greater than
    // its upper one.
    const double paid = std::clamp(seconds, 0.0, offlineMaxTime * 3600.0);
    // With 10 gold per second here, 5 from other shops, 14400 paid seconds and a multiplier of 2,
    // this gives 432000.
    return (GetGoldPerSecond() + goldFromOtherShops) * paid * static_cast<double>(offlineMultiplier);
}

// Changes the live value, the label and the stored key together; LoadMods reads the same
// "offlineMax" key back.
void MergeManager::IncreaseOfflineTime(int by) {
    offlineMaxTime += by;
    ShowOfflineTime();
    SetGlobalInt("offlineMax", offlineMaxTime);
}

void MergeManager::CompileNotifications(std::vector<Notification>& notifications) {
    // Uses the same conversion as GetEarnings, so the notice falls when earnings stop growing: 4
    // hours give 14400 seconds.
    notifications.emplace_back(OfflineCapNotification, offlineMaxTime * 3600);
}
