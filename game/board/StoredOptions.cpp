/*
 * Stores a switched option only on a change, and sets lowQualityLock before storeLock runs, so
 * LowQualityLocked already holds during that call.
 */
#include "game/board/StoredOptions.h"

bool StoredOptions::Switch(bool& flag, bool value, std::string_view key) {
    if (flag == value) return false;
    flag = value;
    Set(key, value ? 1 : 0);
    return true;
}

void StoredOptions::LockToLowQuality() {
    lowQualityLock = true;
    storage.storeLock();
}
