#pragma once
// The gem intake of play. Smallest form: the daily cap and the vault's screen come later, so
// every gem found goes to the wallet; gems put straight into the vault are counted. Both kinds
// of call are recorded in order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class Vault : public engine::Behaviour {
    VORN_CLASS(Vault, engine::Behaviour)

public:
    struct GemsAdded {
        int count = 0;
        std::string sourceId;  // empty for gems put straight into the vault
        std::string itemType;
    };

    static Vault* Instance();

    void AddGems(int count, std::string_view sourceId, std::string_view itemType);
    void AddGemsToVault(int count);

    int GemsInVault() const { return gemsInVault; }
    const std::vector<GemsAdded>& Calls() const { return calls; }

private:
    int gemsInVault = 0;
    std::vector<GemsAdded> calls;
};
