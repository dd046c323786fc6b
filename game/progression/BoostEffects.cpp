/*
 * Maps each boost kind to one setting of the board. Undo sets the neutral value, not the one found
 * before Apply, so it needs only the kind and does no harm when repeated.
 */
#include "game/progression/BoostEffects.h"

#include <algorithm>

#include "game/board/BoardBoosts.h"

void BoostEffects::Apply(BoardBoosts& board, BoostType type, float magnitude) {
    switch (type) {
        case BoostType::Level:
            // The cast drops the fraction: 2.9 gives 2.
            board.SetLevelBoost(static_cast<int>(magnitude));
            break;
        case BoostType::Speed:
            // A multiplier below 1 is raised to 1, so a boost can't slow the board.
            board.SetSpeedMultiplier(std::max(1.0f, magnitude));
            break;
        case BoostType::Income:
            board.SetIncomeMultiplier(std::max(1.0f, magnitude));
            break;
        case BoostType::Merge:
            board.SetMergeBoost(static_cast<int>(magnitude));
            break;
    }
}

void BoostEffects::Undo(BoardBoosts& board, BoostType type) {
    switch (type) {
        case BoostType::Level:
            board.ResetLevelBoost();
            break;
        case BoostType::Speed:
            board.SetSpeedMultiplier(1);
            break;
        case BoostType::Income:
            board.SetIncomeMultiplier(1);
            break;
        case BoostType::Merge:
            board.SetMergeBoost(0);
            break;
    }
}
