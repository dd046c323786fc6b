#pragma once
// One entry of the screen stack: a screen, or something else that closes like one.

#include "engine/reflection/Reflected.h"

class UIWrapper : public engine::Reflected {
    VORN_CLASS(UIWrapper, engine::Reflected)

public:
    // Closes what the entry stands for; the answer is not used by the stack.
    virtual bool ForceClose() = 0;
    virtual bool IsUIScreen(int index) const = 0;
};
