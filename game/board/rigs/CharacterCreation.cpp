/*
 * Applies each part once at the start, so the model matches the stored choices, then steps a part
 * when its key goes down.
 */
#include "game/board/rigs/CharacterCreation.h"

#include "engine/input/Input.h"

void CharacterCreation::Start() {
    for (const CharacterAttribute* part : {&torsoTest, &legsTest, &feetTest, &beltTest}) part->Apply();
    hairTest.Apply();
    eyeTest.Apply();
}

void CharacterCreation::Update() {
    using engine::Input;
    using engine::KeyCode;
    // Separate tests let several keys pressed in one frame each step their part.
    if (Input::GetKeyDown(KeyCode::F)) torsoTest.Next();
    if (Input::GetKeyDown(KeyCode::G)) legsTest.Next();
    if (Input::GetKeyDown(KeyCode::H)) feetTest.Next();
    if (Input::GetKeyDown(KeyCode::J)) beltTest.Next();
    if (Input::GetKeyDown(KeyCode::I)) hairTest.Next();
    if (Input::GetKeyDown(KeyCode::O)) eyeTest.Next();
}
