#pragma once
// The translation sheet as the import reads it: {"Translations": [row, ...]}.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/localisation/LocalisationItem.h"

struct LocCollection {
    std::vector<LocalisationItem> Translations;

    bool operator==(const LocCollection&) const = default;
};

void from_json(const nlohmann::json& json, LocCollection& collection);
