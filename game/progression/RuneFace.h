#pragma once
// The pictures of one rune in a cell: its symbol in the tier colour over the effect's
// background, framed by an outline in the tier colour. Rune cells and reveal cells share it.

#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"

namespace engine {
class Image;
}

struct RuneFace {
    engine::Image* foreground = nullptr;
    engine::Image* background = nullptr;
    engine::Image* outline = nullptr;

    // Sprites from the rune inventory, colours from the tier colours; a missing part is skipped.
    void Show(RuneEffect effect, Tier tier) const;
    void SetBackgroundShown(bool shown) const;
};
