#pragma once
// The board controller. Here only what the wallet reads; the board grows it.

#include "engine/scene/Behaviour.h"

class MergeManager : public engine::Behaviour {
    VORN_CLASS(MergeManager, engine::Behaviour)

public:
    static MergeManager* Instance();

    // Option: amounts in the scientific form.
    static bool& useScientific();

    // Gold of `seconds` of income.
    double GetTotalEarnings(double seconds) const;

    double goldFromOtherShops = 0;
};
