// The store's tuning rows, Tuning/GemStore.json:
//   {"items": [{"id": "gold2hrs", "title": "store_gold2hrs", "gemCost": 25, "description": "store_goldHours",
//               "formatDescription": true, "format": "2hrs", "displayCurrency": true,
//               "amount": "2hrs", "currencyType": "Gold", "grant": "hoursOfIncome", "grantAmount": 2}]}
// "formatDescription" and "displayCurrency" may be left out (false).
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "game/board/visuals/Tier.h"
#include "game/core/TuningFile.h"
#include "game/progression/EpicUpgradeController.h"

namespace {

constexpr std::array<std::string_view, 3> CurrencyNames{"Gold", "Gems", "SoulGems"};

// A missing flag is false without complaint; one that is present but not a boolean is refused.
// False is returned then too, so the rest of the row is still read and its problems are reported
// in the same pass.
bool Flag(TuningFile& file, const TuningFile::Json& json, std::string_view key, const std::string& entry) {
    if (!json.is_object() || !json.contains(key)) return false;
    const TuningFile::Json& field = json.at(key);
    if (field.is_boolean()) return field.get<bool>();
    file.Refuse(entry, "\"" + std::string(key) + "\" is not true or false");
    return false;
}

// A lucky box's amount is its tier, from Common (0) up; every other grant is above 0.
void CheckGrantAmount(TuningFile& file, const EpicUpgradeGrant& grant, const std::string& entry) {
    // An amount of 0 is valid for a lucky box, where it means the Common tier, but is refused for
    // hours of income, which would then give nothing.
    if (grant.kind != EpicUpgradeGrant::Kind::LuckyBox) {
        if (grant.amount <= 0) file.Refuse(entry, "\"grantAmount\" is not above 0");
    } else if (grant.amount < 0 || grant.amount >= static_cast<int>(TierNames.size())) {
        // The limit follows TierNames, but the range in this message is written out and has to be
        // changed by hand with that table.
        file.Refuse(entry, "\"grantAmount\" is not a box tier from 0 to 4");
    }
}

// Reads on after a problem, so the returned row may be incomplete. ReadItems discards the rows if
// the file has been refused.
EpicUpgradeRow ReadRow(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    EpicUpgradeRow row;
    EpicUpgradeDefinition& item = row.item;
    item.id = file.String(json, "id", entry);
    row.title = file.String(json, "title", entry);
    item.gemCost = file.Double(json, "gemCost", entry);
    item.description = file.String(json, "description", entry);
    item.formatDescription = Flag(file, json, "formatDescription", entry);
    // The text is required only when its flag is set. Otherwise it stays empty, even if the row
    // has one; "amount" below works the same way.
    item.format = item.formatDescription ? file.String(json, "format", entry) : std::string();
    item.displayCurrency = Flag(file, json, "displayCurrency", entry);
    item.amount = item.displayCurrency ? file.String(json, "amount", entry) : std::string();
    item.currencyType = file.Enum<Currency>(json, "currencyType", entry, CurrencyNames);
    row.grant.kind = file.Enum<EpicUpgradeGrant::Kind>(json, "grant", entry, EpicUpgradeGrant::KindNames);
    row.grant.amount = file.Int(json, "grantAmount", entry);
    if (item.id.empty()) file.Refuse(entry, "\"id\" is empty");
    // The finite test stops infinity, which is above 0. The negated form also catches NaN, for
    // which every comparison is false.
    if (!(std::isfinite(item.gemCost) && item.gemCost > 0)) file.Refuse(entry, "\"gemCost\" is not above 0");
    CheckGrantAmount(file, row.grant, entry);
    return row;
}

}  // namespace

// The table is taken whole or not at all: a single bad row empties the store, so no item is sold
// from a half-read file.
std::vector<EpicUpgradeRow> EpicUpgradeController::ReadItems(TuningFile& file) {
    std::set<std::string> ids;
    std::vector<EpicUpgradeRow> rows = file.ReadList<EpicUpgradeRow>(
        "items", [&ids](TuningFile& f, const TuningFile::Json& json, const std::string& entry) {
            EpicUpgradeRow row = ReadRow(f, json, entry);
            // insert reports false in `second` when an earlier row has the id. Ids must be unique
            // because the controller finds its items by them.
            if (!ids.insert(row.item.id).second) f.Refuse(entry, "id \"" + row.item.id + "\" is taken");
            return row;
        });
    // True here means that there was nothing to refuse.
    if (file.LogProblems()) return rows;
    engine::Log::Error("EpicUpgradeController: " + file.Label() +
                       " refused; the gem store has no items until it is mended");
    return {};
}
