#pragma once
// One queued pop-off of the synced style: the tile, the amount shown and its streak.

class CenterToObject;

struct PopoffData {
    CenterToObject* slot = nullptr;
    double amount = 0;
    float multiplier = 1;
};
