#pragma once
// The game scene as the game builds it, over a scratch data folder and a fake clock, with two
// small shops, and a restart over the same folder. Shop 0 is the default shop ("weaponDravo", twelve item levels, the
// plain cost curve); shop 1 ("armour", six levels) has cost start 3 and multiplier 1.2.

#include <functional>
#include <memory>

#include "engine/time/DateTime.h"
#include "game/board/tuning/BoardTuning.h"
#include "platform/savefile/SaveTags.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace engine {
class FakeClock;
}
class BoardEarnings;
class CurrencyController;
class EpicUpgradeController;
class ForgeSettings;
class ShopListing;
class UpgradeController;

namespace testing_support {

BoardTuning SmallBoard();
// The upgrade controller on the scene's board.
UpgradeController& BoardUpgrades();

inline const engine::DateTime FirstStart{2024, 3, 1, 9, 0, 0};

class UpgradeSceneTest : public FrameworkTest {
protected:
    UpgradeSceneTest() { Boot(FirstStart); }

    // The player leaves (everything is written) and starts the game again at `wallTime` over
    // the same folder, after `beforeStart` has changed what is on disk. The returned runtime is
    // current while it lives.
    std::unique_ptr<engine::Runtime> Restart(engine::DateTime wallTime, const std::function<void()>& beforeStart = {});

    // The board's faces that the upgrades and the gem store act on.
    ForgeSettings& Forge() const;
    BoardEarnings& Earnings() const;
    ShopListing& Shops() const;
    UpgradeController* Upgrades() const { return &BoardUpgrades(); }
    CurrencyController* Wallet() const;
    EpicUpgradeController* Store() const;
    double Gold() const;
    void SetGold(double gold) const;
    platform::SaveTags FileTags() const;

    TemporaryFolder folder;
    engine::FakeClock* clock = nullptr;

private:
    void Boot(engine::DateTime wallTime);
};

}  // namespace testing_support
