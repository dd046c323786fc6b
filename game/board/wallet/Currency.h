#pragma once
// The wallet's three currencies; the numbers are stored, so they never change.

enum class Currency { Gold = 0, Gems = 1, SoulGems = 2 };
