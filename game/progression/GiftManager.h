#pragma once
// The gifts that appear on the board and the gift screen. Smallest form: no gifts are defined
// yet, so a tapped gift opens nothing.

#include "engine/scene/Behaviour.h"

class GiftManager : public engine::Behaviour {
    VORN_CLASS(GiftManager, engine::Behaviour)

public:
    // The one in the scene; null when the scene has none.
    static GiftManager* Instance();

    // A tapped gift; `adOnly` hides the standard reward.
    void OpenGiftMenu(bool /*adOnly*/) {}
};
