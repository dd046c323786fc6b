#pragma once
// What a tile needs of its board: the current shop's items, the materials they are drawn with,
// the forge's level for the ghost of an empty tile, and where its income goes. The board
// implements it.

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "game/board/PopoffStyle.h"
#include "game/board/visuals/ColourProfile.h"
#include "game/board/visuals/ItemType.h"

class CenterToObject;

class TileBoard {
public:
    // ---- Items of the current shop
    virtual double GetMoneyEarnedAtLevel(int level) const = 0;
    // The mesh and colours of an item level; false (logged) for a level beyond the ladder.
    virtual bool GetData(int level, engine::MeshPtr& mesh, ColourProfile& profile) const = 0;
    virtual ItemType GetItemType(int level) const = 0;
    virtual engine::Vector3 GetRotation(int level) const = 0;
    virtual int GetMaxIndex() const = 0;
    // The level an empty tile shows as its ghost.
    virtual int EmptyForgeIndex() const = 0;

    // ---- Materials
    virtual bool UseOldMaterial() const = 0;
    virtual engine::MaterialPtr MasterMaterial() const = 0;
    virtual engine::MaterialPtr EmptyMaterial() const = 0;

    // ---- Income
    virtual double IncomeMultiplier() const = 0;
    virtual void AddGold(double amount) = 0;
    virtual void ConsolidateIncome(double amount) = 0;
    virtual PopoffStyle IncomeStyle() const = 0;
    // A payment to show with the others at the next second.
    virtual void AddPopoff(CenterToObject* slot, double amount, float mult) = 0;

    // The board of the current scene, null when there is none.
    static TileBoard* Find();

protected:
    ~TileBoard() = default;
};
