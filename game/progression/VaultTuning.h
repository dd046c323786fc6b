#pragma once
// The vault's base daily cap, from Tuning/Vault.json ("maxDailyGems", at least 1). A refused
// table is logged and the cap stays at the vault's own default.

#include <optional>

class TuningFile;

class VaultTuning {
public:
    static std::optional<int> LoadMaxDailyGems();
    static std::optional<int> ReadMaxDailyGems(TuningFile& file);
};
