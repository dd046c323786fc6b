#pragma once
// One tile of the board as its slot menu, the delete screen and the item library reach it, and
// the stored records of the tiles they change. The board implements it.

#include <string>

class CenterToObject;

class BoardSlots {
public:
    // Null past the board's tiles.
    virtual CenterToObject* GetSlot(int index) const = 0;
    virtual bool GetSlotLocked(int index) const = 0;
    virtual void LockSlot(int index, bool locked) = 0;
    // The tile's item is below the forge's level and the only one of its level, so it can never
    // merge.
    virtual bool GetIsAppendix(int index) const = 0;
    virtual void CheckForAppendix() = 0;
    // The name of an item level of the current shop; empty beyond its ladder.
    virtual std::string GetName(int level) const = 0;
    // The last level of the current shop's ladder.
    virtual int GetMaxIndex() const = 0;
    virtual int HighestReached() const = 0;
    virtual void SetDisplayIndex(int itemIndex) = 0;
    virtual void RefreshSpawnRate() = 0;
    virtual void SaveSlotLevels() = 0;
    virtual void SaveRunes() = 0;

    // The board of the current scene, null when there is none.
    static BoardSlots* Find();

protected:
    ~BoardSlots() = default;
};
