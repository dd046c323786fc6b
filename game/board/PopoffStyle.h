#pragma once
// How the tiles' payments show: each tile when it pays, all together once a second, or not at
// all (one coin sound a second).

enum class PopoffStyle { Individual = 0, Synced = 1, Off = 2 };
