#pragma once
// Fixture for the game scene: a runtime over a scratch data folder with a frozen clock, a device
// in English unless a test chooses another language before a restart, and the game scene built
// over small tuning tables, a restart that starts the game again over the same folder, and the
// player's back key and taps.

#include <memory>
#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "engine/time/FakeClock.h"
#include "game/board/tuning/BoardTuning.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace engine {
class GameObject;
}
class CenterToObject;
class CurrencyController;
class MergeManager;

namespace testing_support {

// Five shops "weaponDravo", "shop1" ... "shop4" of ten items each; shop i needs shop i - 1 at
// level 5 and costs 1000 x i. Every item type has a unit cube, every colour its paint.
BoardTuning TestTuning(int slotCount = 12);
engine::MeshPtr Cube(float size);

class GameSceneTest : public FrameworkTest {
protected:
    GameSceneTest();
    ~GameSceneTest() override;

    MergeManager& Board() const;
    // The board through one of its narrow faces (BoardTiles, ForgeSettings, TileBoard ...).
    template <class Face>
    Face& BoardAs() const {
        return *Face::Find();
    }
    // The forge makes no items until the test starts it again.
    void PauseForge() const;
    void ResumeForge() const;
    CurrencyController& Wallet() const;
    CenterToObject& Slot(int index) const;
    // The board text of the slots shown.
    std::string BoardText() const;
    // Puts `levels` on the board (-1 empty) without the scale-in.
    void SetBoard(const std::vector<int>& levels) const;
    // The device's back key, pressed and released.
    void PressBack();
    // A finger's tap on the middle of a laid-out part of the UI.
    void Tap(const engine::GameObject& part);

    // The player leaves (everything is stored), and the game starts again in a new runtime over
    // the same folder and clock time.
    void Restart() {
        Leave();
        StartAgain();
    }
    void Leave() { GoToBackground(); }
    // Writes what was changed after leaving, as a save would.
    static void StoreNow();
    void StartAgain();

    BoardTuning tuning = TestTuning();
    TemporaryFolder folder;
    engine::DateTime now{2024, 1, 1, 12, 0, 0};                               // the clock's time at every start
    engine::SystemLanguage deviceLanguage = engine::SystemLanguage::English;  // at every start
    engine::FakeClock* clock = nullptr;                                       // the current runtime's clock

private:
    void Boot();

    std::vector<std::unique_ptr<engine::Runtime>> restarts;  // the latest is current
};

}  // namespace testing_support
