#pragma once
// Keyboard test rig for a character model: F, G, H and J step torso, legs, feet and belt;
// I and O step hair and eyes.

#include "engine/scene/Behaviour.h"
#include "game/board/rigs/CharacterAttribute.h"
#include "game/board/rigs/MeshAttribute.h"

class CharacterCreation : public engine::Behaviour {
    VORN_CLASS(CharacterCreation, engine::Behaviour)

public:
    CharacterAttribute torsoTest;
    CharacterAttribute legsTest;
    CharacterAttribute feetTest;
    CharacterAttribute beltTest;
    MeshAttribute hairTest;
    MeshAttribute eyeTest;

protected:
    void Start() override;
    void Update() override;
};
