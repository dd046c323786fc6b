/*
 * Reads the base cap through a TuningFile that collects refusals, and answers no value once the
 * table was refused.
 */
#include "game/progression/VaultTuning.h"

#include "engine/core/Log.h"
#include "game/core/TuningFile.h"

std::optional<int> VaultTuning::LoadMaxDailyGems() {
    TuningFile file("Vault");
    return ReadMaxDailyGems(file);
}

std::optional<int> VaultTuning::ReadMaxDailyGems(TuningFile& file) {
    const int cap = file.Int(file.Root(), "maxDailyGems", "maxDailyGems");
    // A table already refused is not refused a second time for a value below 1.
    if (!file.Refused() && cap < 1) file.Refuse("maxDailyGems", "must be at least 1");
    if (file.LogProblems()) return cap;
    engine::Log::Error("Vault: " + file.Label() + " refused; the daily cap keeps its default");
    return std::nullopt;
}
