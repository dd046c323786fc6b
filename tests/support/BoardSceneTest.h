#pragma once
// The game scene over a small tuning of our own, a fake clock and a scratch data folder, with
// the framework's load initialisers: the statistics, the wallet, then the board and its parts,
// in the game's start order. Restart plays leaving the app and starting it again later over
// the same folder.

#include <memory>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/FakeClock.h"
#include "framework/core/FrameworkTest.h"
#include "game/board/BoardTuning.h"
#include "support/TemporaryFolder.h"

class CenterToObject;
class CurrencyController;
class MergeManager;

namespace testing_support {

class BoardSceneTest : public FrameworkTest {
public:
    static constexpr int SlotCount = 12;
    static constexpr int LadderLength = 12;

protected:
    BoardSceneTest();

    // Two shops of LadderLength swords each; the second opens at level 3 of the first.
    static BoardTuning SmallTuning();

    // Loads the game scene and runs its first two frames; the clock reads `now` from then on
    // until moved.
    void Boot(engine::DateTime now = engine::DateTime(2024, 3, 5, 12, 0, 0));
    // The player leaves, and comes back `away` later in a new process over the same folder.
    void Restart(engine::TimeSpan away);
    // Real time passes for the game: the clock moves and frames of `dt` run.
    void Pass(double seconds, float dt = kFrame);

    MergeManager& Board() const;
    CurrencyController& Wallet() const;
    CenterToObject& Tile(int index) const;
    // Items at these levels in the first slots, the rest empty.
    void PutItems(const std::vector<int>& levels) const;
    std::vector<int> Levels() const;  // -1 for a tile without an item

    TemporaryFolder folder;
    engine::FakeClock* clock = nullptr;
    BoardTuning tuning = SmallTuning();

private:
    std::unique_ptr<engine::Runtime> previous;
    engine::DateTime bootedAt;
};

}  // namespace testing_support
