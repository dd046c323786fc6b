/*
 * Reads the sheet's rows; at() throws when "Translations" is absent.
 */
#include "game/localisation/LocCollection.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, LocCollection& collection) {
    json.at("Translations").get_to(collection.Translations);
}
