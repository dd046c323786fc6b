#pragma once
// The first-run tutorial's object, which BuildMerging makes after the splash; the wallet begins
// the tutorial for a new player, and the first merge or offline return completes it.

void BuildTutorial();
