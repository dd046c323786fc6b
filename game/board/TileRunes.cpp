/*
 * Keeps a tile's runes by socket, turns them to and from stored text, and sums what they add to
 * the tile. Position carries meaning in the text, since an empty socket still takes its place
 * between the separators. Rune strengths come from a function the caller supplies.
 */
#include "game/board/TileRunes.h"

#include <algorithm>
#include <vector>

#include "game/board/BoardRecords.h"

namespace {

// Tests the signed index before it is cast to size_t, where -1 would become a huge value.
bool InSockets(int index) { return index >= 0 && index < TileRunes::SocketCount; }

}  // namespace

std::optional<Rune> TileRunes::Get(int index) const {
    if (!InSockets(index)) return std::nullopt;
    return sockets[static_cast<std::size_t>(index)];
}

void TileRunes::Set(int index, const Rune& rune) {
    if (InSockets(index)) sockets[static_cast<std::size_t>(index)] = rune;
}

void TileRunes::Remove(int index) {
    if (InSockets(index)) sockets[static_cast<std::size_t>(index)].reset();
}

bool TileRunes::Any() const {
    return std::any_of(sockets.begin(), sockets.end(), [](const auto& rune) { return rune.has_value(); });
}

std::string TileRunes::SaveText() const {
    std::string text;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        // Runes A and C in the outer sockets, with the middle one empty, give "A##C".
        if (i > 0) text += '#';
        if (sockets[i]) text += sockets[i]->SaveRune();
    }
    return text;
}

void TileRunes::LoadText(std::string_view data) {
    if (data.empty()) {
        sockets = {};
        return;
    }
    const std::vector<std::string_view> parts = BoardRecords::Split(data, '#');
    // Parts beyond the third are ignored, and an empty part leaves its socket as it was.
    for (std::size_t i = 0; i < parts.size() && i < sockets.size(); ++i)
        if (!parts[i].empty()) sockets[i] = Rune(parts[i]);
}

RuneShares TileRunes::Shares(const std::function<float(const Rune&)>& magnitude) const {
    RuneShares shares;
    for (const std::optional<Rune>& rune : sockets) {
        if (!rune) continue;
        // A magnitude of 25 becomes a share of 0.25; Earnings runes of 10 and 20 give 1 + 0.1 +
        // 0.2 = 1.3.
        const float share = magnitude(*rune) / 100;
        switch (rune->runeEffect) {
            case RuneEffect::Earnings:
                shares.incomeMult += share;
                break;
            case RuneEffect::Haste:
                shares.spawnRate += share;
                break;
            case RuneEffect::Fortune:
                shares.doubleChance += share;
                break;
        }
    }
    return shares;
}
