#pragma once
// The board's tiles as the players' views read them. The board implements it.

#include <string>
#include <vector>

class CenterToObject;

class BoardTiles {
public:
    virtual const std::vector<CenterToObject*>& Tiles() const = 0;
    // The forge display; null when the scene has none.
    virtual const CenterToObject* ForgeTile() const = 0;
    virtual int GetEmptySlots() const = 0;
    // The name of an item level of the current shop; empty beyond its ladder.
    virtual std::string GetName(int level) const = 0;

    // The board of the current scene, null when there is none.
    static BoardTiles* Find();

protected:
    ~BoardTiles() = default;
};
