#pragma once
// What the board tells the classes above it (statistics, vault, gifts, reminders). They
// subscribe, usually in their Awake, and keep the handle; the board raises the events and knows
// none of them. One set per runtime.

#include "engine/core/Event.h"

struct BoardEvents {
    // A merge the player saw (not a silent one), after its gem roll was paid.
    engine::Event<> merged;
    // A merge's gem roll won a gem.
    engine::Event<> mergeGemWon;
    // A gift on a tile was tapped; the tile is empty again just after.
    engine::Event<> giftTapped;
    // The away screen was offered the gold of an absence.
    engine::Event<> awayEarningsOffered;
    // The app goes to the background (true, after the board saved) or comes back (false,
    // before the board handles the return).
    engine::Event<bool> appPaused;

    // The events of the current runtime.
    static BoardEvents& Current();
};
