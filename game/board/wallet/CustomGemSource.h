#pragma once
// A gem grant that a scene event can give by id (GemManager::AddCustomGems).

#include <string>

struct CustomGemSource {
    std::string uniqueId;
    float quantity = 0;
    std::string sourceId;  // reported as the item id
    std::string itemType;
};
