#pragma once
// The board tuning tests' fixture: the smallest tuning the validator accepts as JSON documents,
// read the way BoardTuning::Load reads its files.

#include <cstddef>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/board/tuning/BoardTuning.h"
#include "support/EngineTest.h"

namespace testing_support {

// The smallest tuning the validator accepts: two shops over three item types.
struct BoardTuningDocuments {
    BoardTuningDocuments();

    nlohmann::json shops;
    nlohmann::json meshes;
    nlohmann::json colours;
    nlohmann::json board;
};

std::optional<BoardTuning> ReadDocuments(const BoardTuningDocuments& documents);

nlohmann::json& Item(BoardTuningDocuments& d, int shop, int item);

// The second shop's ladder made `items` long.
void Ladder(BoardTuningDocuments& d, std::size_t items);

class BoardTuningTest : public EngineTest {};

}  // namespace testing_support
