#pragma once
// The gifts that appear on the board. Smallest form: only the hurry after an absence, counted.

#include "engine/scene/Behaviour.h"

class GiftManager : public engine::Behaviour {
    VORN_CLASS(GiftManager, engine::Behaviour)

public:
    static GiftManager* Instance();

    // The next gift comes soon.
    void HurryFirstGift() { ++hurried; }
    int TimesHurried() const { return hurried; }

private:
    int hurried = 0;
};
