/*
 * Activates the object at the shown index; -1 matches none, so all are hidden.
 */
#include "game/board/rigs/CharacterAttribute.h"

void CharacterAttribute::Apply() const {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == Shown());
}
