#pragma once
// The quick merge's rules and state: a tap when allowed and paid for asks for a confirming
// second tap, which starts the waves of merges; it then cools down until the last wave ends
// and the cooldown ran out. The board runs the routines.

#include "engine/routine/RoutineSet.h"
#include "game/haptic/VibrationIntensity.h"

class QuickMergeState {
public:
    static constexpr double Cost = 5;

    enum class Tap {
        Cooling,     // the last quick merge has not cooled down
        TooFewGems,  // fewer gems than it costs
        Confirmed,   // the second tap of a prompt
        Prompt,      // the first tap: a prompt for the second starts
    };

    // The outcome of a tap with this many gems; a confirming tap ends the prompt.
    Tap OnTap(double gems);
    void StartPrompt() { waiting = true; }
    // The prompt ran out without a second tap.
    void EndPrompt() { waiting = false; }
    void StartCooling() { canQuickMerge = false; }
    void EndCooling() { canQuickMerge = true; }
    bool CanQuickMerge() const { return canQuickMerge; }
    bool Waiting() const { return waiting; }

    // The flight speed of the merges of a wave (numbered from 1) and the vibration it starts with.
    static float WaveSpeed(int wave);
    static VibrationIntensity WaveHaptic(int wave);

    // The routine of the prompt or of the message shown, one at a time.
    engine::RoutineHandle routine;

private:
    bool canQuickMerge = true;
    bool waiting = false;
};
