#include "game/board/MultPopoff.h"

#include "engine/ui/Text.h"
#include "game/board/DecimalText.h"

void MultPopoff::Show(float mult, engine::Vector3 /*worldPos*/) {
    ++shown;
    lastMult = mult;
    if (popoffText) popoffText->text = "x" + DecimalText::General(mult, ".");
}
