#pragma once
// The save keys a shop owns: its id followed by each suffix. Two shops whose keys meet would
// overwrite each other's progress, and so would a shop key that meets one of the board's
// global keys.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 14> ShopKeySuffixes = {
    "",     "Max",      "HighestThisRound", "GPS",      "Unlocked", "SlotLvls", "Runes", "LockedSlots",
    "Left", "Upgrade0", "Upgrade1",         "Upgrade2", "Upgrade3", "Upgrade4"};

inline constexpr std::array<std::string_view, 10> GlobalBoardKeys = {
    "lastShop", "highestShopEver", "NeedsReset", "globalMult", "offlineMax",
    "timeLeft", "upgrade0",        "upgrade1",   "upgrade2",   "upgradeNotifications"};
