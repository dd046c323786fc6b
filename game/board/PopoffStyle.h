#pragma once
// How the tiles' income pop-offs show: each as its tile pays, all together once a second, or
// not at all (a coin sound each second instead). Stored as its number under "syncIncome".

enum class PopoffStyle { Individual = 0, Synced = 1, Off = 2 };
