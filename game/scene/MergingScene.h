#pragma once
// The game scene's objects for merging, income display, options and the away screen: the
// screen stack, the texts, the splash and tutorial, the vault and gift services, the away
// screen, the new-item reveal, the quick-merge button, the option toggles and each tile's
// pop-offs. Built after the board, so they start after it.

class MergeManager;

namespace engine {
class GameObject;
}

class MergingScene {
public:
    MergingScene() = delete;

    static void Build(MergeManager& board, engine::GameObject& canvas);
};
