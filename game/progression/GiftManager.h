#pragma once
// The gifts that appear on the board and the gift screen. No gifts are defined, so a tapped
// gift opens nothing; the hurry after an absence is counted. Both come from the board's events.

#include "engine/core/Event.h"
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

protected:
    void Awake() override;

private:
    // A gift tapped on the board: only the advert's reward after two days of the starter
    // offer, and half the time after twelve hours.
    void OpenTappedGift();

    int hurried = 0;
    engine::EventHandle giftTapped, awayEarningsOffered;
};
