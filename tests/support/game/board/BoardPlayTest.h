#pragma once
// The game scene fixture with the player's time: frames that move the clock, a return after
// some time away, and the board's levels at a glance.

#include <vector>

#include "engine/time/Clock.h"
#include "game/board/CenterToObject.h"
#include "support/game/scene/GameSceneTest.h"

namespace testing_support {

class BoardPlayTest : public GameSceneTest {
public:
    static constexpr int SlotCount = 12;
    static constexpr int LadderLength = 10;

protected:
    // The player leaves, and the game starts again `away` later on the device's clock.
    void ComeBackAfter(engine::TimeSpan away) {
        now = engine::Clock::ResistantNow() + away;
        Restart();
    }
    void ComeBackAfterSeconds(double seconds) { ComeBackAfter(engine::TimeSpan::FromSeconds(seconds)); }

    // Real time passes for the game: the clock moves with every frame of `dt`.
    void Pass(double seconds, float dt = kFrame) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock->Advance(engine::TimeSpan::FromSeconds(dt));
            Step(dt);
        }
    }

    CenterToObject& Tile(int index) const { return Slot(index); }
    // These levels in the first slots, every other slot empty.
    void PutItems(std::vector<int> levels) const {
        levels.resize(SlotCount, -1);
        SetBoard(levels);
    }
    // -1 for a tile without an item.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (int i = 0; i < SlotCount; ++i) levels.push_back(Tile(i).IsActive() ? Tile(i).ItemIndex() : -1);
        return levels;
    }
};

}  // namespace testing_support
