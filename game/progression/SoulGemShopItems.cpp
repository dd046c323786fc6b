/*
 * Turns the tuning file into the list of shop items. Load opens the file and hands it to Read,
 * which builds each item through ReadItem and ReadModifiers. Problems are gathered in the
 * TuningFile on the way, and one look at them at the end decides between the whole list and an
 * empty one.
 */
#include "game/progression/SoulGemShopItems.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/core/TuningFile.h"

namespace {

std::vector<float> ReadModifiers(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    const TuningFile::Json& list = file.Array(json, "tierModifiers", entry);
    // An empty table would give a maximum level of -1, so the item would count as finished from
    // the start.
    if (list.empty()) file.Refuse(entry, "\"tierModifiers\" is empty");
    std::vector<float> modifiers;
    for (const auto& value : list) {
        const std::optional<float> modifier = TuningFile::FloatOf(value);
        if (!modifier || *modifier < 0) {
            file.Refuse(entry,
                        "\"tierModifiers\" holds something that is not a number of at least 0 within a "
                        "float's range");
            // Reading goes on so that further bad values are reported in the same run. [0.1, -1,
            // 0.3] leaves two modifiers with 0.3 moved down to level 1, but Read discards such a
            // list.
            continue;
        }
        modifiers.push_back(*modifier);
    }
    return modifiers;
}

SoulShopItem ReadItem(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    // The current level stays 0 here; it is save data, which the shop loads later.
    SoulShopItem item;
    item.type = file.Enum<SoulUpgrade>(json, "type", entry, SoulUpgradeNames);
    item.title = file.String(json, "title", entry);
    item.descriptionFormat = file.String(json, "descriptionFormat", entry);
    item.tierModifiers = ReadModifiers(file, json, entry);
    item.displayMultiplier = file.Float(json, "displayMultiplier", entry, 1.0f);
    return item;
}

}  // namespace

std::vector<SoulShopItem> SoulGemShopItems::Load() {
    TuningFile file("SoulGemShop");
    return Read(file);
}

std::vector<SoulShopItem> SoulGemShopItems::Read(TuningFile& file) {
    std::vector<SoulShopItem> items = file.ReadList<SoulShopItem>("items", ReadItem);
    // Asked only after ReadList, since the problems are found while the entries are read.
    if (file.LogProblems()) return items;
    engine::Log::Error("SoulGemShop: " + file.Label() + " refused; the soul-gem shop sells nothing until it is mended");
    return {};
}
