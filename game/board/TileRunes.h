#pragma once
// A tile's three rune sockets, each empty or holding one rune, their stored text
// ("effect|tier#...#...", one part per socket) and what their runes add to the tile.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/Rune.h"

// What a tile's runes add: shares of income, haste and double chance.
struct RuneShares {
    float incomeMult = 1;
    float spawnRate = 1;
    float doubleChance = 0;
};

class TileRunes {
public:
    static constexpr int SocketCount = 3;
    using Sockets = std::array<std::optional<Rune>, SocketCount>;

    std::optional<Rune> Get(int index) const;
    const Sockets& All() const { return sockets; }
    // Outside the sockets, nothing changes.
    void Set(int index, const Rune& rune);
    void Remove(int index);
    bool Any() const;

    std::string SaveText() const;
    // An empty text empties every socket; otherwise each filled part fills its socket.
    void LoadText(std::string_view data);

    // The shares of the filled sockets, each rune's magnitude in percent.
    RuneShares Shares(const std::function<float(const Rune&)>& magnitude) const;

private:
    Sockets sockets;
};
