#pragma once
// The first-run tutorial. For now only its start for a new player and its completion mark.

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class SimpleTutorial : public engine::Behaviour {
    VORN_CLASS(SimpleTutorial, engine::Behaviour)

public:
    static SimpleTutorial* Instance();

    // "tutComplete" is above 0 once the tutorial is done.
    bool Completed() const;
    // Unless completed, raises onBegin one frame later.
    void Begin();

    engine::Event<> onBegin;

private:
    engine::Routine BeginNextFrame();
};
