#pragma once
// The gifts that appear on the board and the gift screen. No gifts are defined, so a tapped
// gift opens nothing; the hurry after an absence is counted.

#include "engine/scene/Behaviour.h"

class GiftManager : public engine::Behaviour {
    VORN_CLASS(GiftManager, engine::Behaviour)

public:
    // The one in the scene; null when the scene has none.
    static GiftManager* Instance();

    // A tapped gift; `adOnly` hides the standard reward.
    void OpenGiftMenu(bool /*adOnly*/) {}
    // The next gift comes soon: the player is back after an absence.
    void HurryFirstGift() { ++hurried; }
    int TimesHurried() const { return hurried; }

private:
    int hurried = 0;
};
