/*
 * Builds the status line from whatever the scene holds at the moment of the call. StatusReport
 * looks up the wallet, the statistics and the board, and passes each on as a pointer that may be
 * null; the helper for that part then writes "none" in its place. Nothing is kept between calls.
 */
#include "app/core/StatusReport.h"

#include <cmath>
#include <cstdio>

#include "engine/loop/Time.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/StatTracker.h"
#include "platform/android/AlertPanels.h"

namespace app {

namespace {

std::string Amount(const CurrencyController* wallet, Currency currency) {
    if (!wallet) return "none";
    const double amount = wallet->GetCurrency(currency);
    char exact[64];
    std::snprintf(exact, sizeof exact, " [%.3f]", amount);
    return CurrencyController::FormatToString(amount) + exact;
}

std::string PlayedPart(const StatTracker* stats) {
    if (!stats) return "played=none";
    // snprintf cuts what does not fit into the buffer, so a huge value shortens the text instead
    // of overrunning it.
    char played[64];
    std::snprintf(played, sizeof played, "played=%.3f", stats->GetStat("timePlayed"));
    return played;
}

// Skips empty entries and tiles that are not mergeable. The comparison is strict, so of several
// tiles with the same top index the first in board order is kept. Null when no tile qualifies.
const CenterToObject* HighestItem(const BoardTiles& board) {
    const CenterToObject* highest = nullptr;
    for (const CenterToObject* tile : board.Tiles())
        if (tile && tile->IsMergeable() && (!highest || tile->ItemIndex() > highest->ItemIndex())) highest = tile;
    return highest;
}

std::string BoardPart(const BoardTiles* board) {
    if (!board) return "free=none highest=none";
    std::string part = "free=" + std::to_string(board->GetEmptySlots()) + "/" + std::to_string(board->Tiles().size());
    const CenterToObject* highest = HighestItem(*board);
    if (!highest) return part + " highest=none";
    // Item indices start at 0 and the levels shown at 1: index 0 reads "highest=1", while its name
    // is looked up with the raw index.
    return part + " highest=" + std::to_string(highest->ItemIndex() + 1) + " " + board->GetName(highest->ItemIndex());
}

// An alert waits until someone answers it; the line says so.
std::string AlertsPart() {
    const auto showing = platform::android::AlertPanels::Showing();
    std::string part = "alerts=" + std::to_string(showing.size());
    if (!showing.empty()) part += " waiting \"" + showing.back()->Title() + "\"";
    return part;
}

}  // namespace

std::string StatusReport() {
    const CurrencyController* wallet = CurrencyController::Instance();
    // Rounded down, so 12.9 simulated seconds still read t=12.
    return "status t=" + std::to_string(static_cast<long long>(std::floor(engine::Time::GameTime()))) +
           " gold=" + Amount(wallet, Currency::Gold) + " gems=" + Amount(wallet, Currency::Gems) + " " +
           PlayedPart(StatTracker::Instance()) + " " + BoardPart(BoardTiles::Find()) + " " + AlertsPart();
}

}  // namespace app
