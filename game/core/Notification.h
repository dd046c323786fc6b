#pragma once
// One local reminder to schedule: the index of its definition and its delay from now.

struct Notification {
    Notification(int index, int secondsDelay) : metaIndex(index), seconds(secondsDelay) {}

    int metaIndex = 0;
    int seconds = 0;
};
