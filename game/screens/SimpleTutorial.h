#pragma once
// The first-run tutorial's begin and completion. The plain preference "tutComplete" is 1 once
// the tutorial is complete; that is permanent.

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class SimpleTutorial : public engine::Behaviour {
    VORN_CLASS(SimpleTutorial, engine::Behaviour)

public:
    static constexpr const char* CompleteKey = "tutComplete";

    static SimpleTutorial* Instance();

    bool Completed() const;
    // Unless completed, raises onBegin one frame later.
    void Begin();
    // Unless completed, raises onComplete and stores the flag.
    void Complete();

    engine::Event<> onBegin;
    engine::Event<> onComplete;

private:
    engine::Routine BeginNextFrame();

    mutable bool complete = false;
};
