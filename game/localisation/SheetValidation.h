#pragma once
// The rules a translation sheet must meet before it ships: every row has a key, used once,
// and a text in each imported language; every text's placeholders are well formed and the
// same as the English text's, so that no language shows a "{1}" or drops an amount.

#include <string>
#include <vector>

#include "game/localisation/LocCollection.h"

class SheetValidation {
public:
    SheetValidation() = delete;

    // One line per fault, in row order; empty for a sheet that may ship.
    static std::vector<std::string> Problems(const LocCollection& sheet);
};
