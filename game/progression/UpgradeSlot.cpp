/*
 * Reads the numbers of the five upgrade rows from the tuning file and draws a row from its level,
 * price and the player's gold. ReadRows goes through the whole file before it decides, so that one
 * run reports as many problems as possible, and hands out either all five rows or none. Setup
 * later puts the description together from those numbers and the scene parts, leaving out whatever
 * part is not set.
 */
#include "game/progression/UpgradeSlot.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/locale/NumberCulture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/ForgeCurves.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/DecimalText.h"
#include "game/core/TuningFile.h"
#include "game/localisation/LocalisationManager.h"

void UpgradeSlot::Setup(int currentLevel, double cost, double currentMoney, int maxLevel) {
    // At the maximum the price no longer matters: the row reads MAX in the unaffordable colour and
    // its button is disabled, however much gold there is.
    const bool belowMax = currentLevel < maxLevel;
    const bool affordable = belowMax && cost <= currentMoney;
    if (costText) {
        costText->text = belowMax ? CurrencyController::FormatToString(cost) : "MAX";
        costText->color = affordable ? AffordableColour : UnaffordableColour;
    }
    if (button) button->interactable = affordable;
    if (descriptionText)
        if (LocalisationManager* localisation = LocalisationManager::Instance()) {
            // With a baseValue of 5 and a multiplier of -0.1, level 10 gives 4. The number is
            // formatted with the player's decimal separator before it goes into the localised
            // text.
            const std::string value =
                DecimalText::General(ValueAt(currentLevel), engine::NumberCulture::DecimalSeparator());
            descriptionText->text = localisation->GetFormattedString(descriptionFormat, {{value}});
        }
    // Levels count from 0 inside and from 1 on the screen.
    if (currentLevelText) currentLevelText->text = std::to_string(currentLevel + 1);
}

namespace {

// Each row names its upgrade, so that the file cannot give one row's numbers to another.
constexpr std::array<std::string_view, 5> RowNames{"forge", "speed", "gem", "double", "levelBoost"};
// Must stay the position of "speed" in RowNames.
constexpr std::size_t SpeedRow = 1;

// Problem messages use a point whatever separator the screen uses.
std::string Seconds(double value) { return DecimalText::General(value, "."); }

// The row is a straight line, so two levels that agree with the forge make every level agree.
void CheckSpeedRow(TuningFile& file, const UpgradeSlot& row, float maxSpawnTime) {
    for (int level : {0, 1}) {
        const double forge = ForgeCurves::SpawnSeconds(maxSpawnTime, level);
        // The tolerance absorbs rounding: maxSpawnTime is a float, while the row's values are
        // doubles read from text.
        if (std::abs(row.ValueAt(level) - forge) > 1e-4)
            file.Refuse("rows[1]", "says " + Seconds(row.ValueAt(level)) + " seconds at level " +
                                       std::to_string(level + 1) + " where the forge spawns every " + Seconds(forge) +
                                       " (the board's maxSpawnTime is " + Seconds(maxSpawnTime) + ")");
    }
}

}  // namespace

std::optional<std::array<UpgradeSlot, 5>> UpgradeSlot::ReadRows(TuningFile& file, float maxSpawnTime) {
    std::array<UpgradeSlot, 5> rows;
    const TuningFile::Json& list = file.Array(file.Root(), "rows", "rows");
    if (list.size() != rows.size())
        file.Refuse("rows",
                    "holds " + std::to_string(list.size()) + " rows; the upgrades need " + std::to_string(rows.size()));
    // Bounded by both sizes, since a wrong row count has only been noted above and reading goes
    // on.
    for (std::size_t i = 0; i < rows.size() && i < list.size(); ++i) {
        const std::string entry = "rows[" + std::to_string(i) + "]";
        if (const std::string name = file.String(list[i], "upgrade", entry); name != RowNames[i])
            file.Refuse(entry, "\"upgrade\" is \"" + name + "\" where \"" + std::string(RowNames[i]) + "\" belongs");
        rows[i].descriptionFormat = file.String(list[i], "descriptionFormat", entry);
        rows[i].baseValue = file.Double(list[i], "baseValue", entry);
        rows[i].multiplier = file.Double(list[i], "multiplier", entry);
    }
    // Without a second entry the speed row would still hold zeros and draw a misleading extra
    // complaint.
    if (list.size() > SpeedRow) CheckSpeedRow(file, rows[SpeedRow], maxSpawnTime);
    if (file.LogProblems()) return rows;
    engine::Log::Error("UpgradeController: " + file.Label() + " refused; the upgrade rows show no descriptions");
    return std::nullopt;
}
