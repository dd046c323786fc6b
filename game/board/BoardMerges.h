#pragma once
// The merges that the tiles and the automatic merger ask of the board. The board implements it.

class CenterToObject;

class BoardMerges {
public:
    // Merges, moves or swaps `from` onto `to`; false when nothing happened.
    virtual bool Merge(CenterToObject* from, CenterToObject* to, bool silent, bool isAuto) = 0;
    // Merges the highest pair, animated unless `instant`; false when there is none.
    virtual bool AutoMerge(bool instant) = 0;
    virtual void SelectSlot(int index) = 0;

    // The board of the current scene, null when there is none.
    static BoardMerges* Find();

protected:
    ~BoardMerges() = default;
};
