#pragma once
// Stack entry for an element that is not a UIScreen: closing it runs the given callback.

#include <functional>

#include "game/screens/UIWrapper.h"

class UIGenericWrapper final : public UIWrapper {
    VORN_CLASS(UIGenericWrapper, UIWrapper)

public:
    UIGenericWrapper() = default;
    UIGenericWrapper(std::function<void()> onClose, int index);

    bool ForceClose() override;
    bool IsUIScreen(int index) const override { return index == indexID; }

private:
    std::function<void()> onCloseAction;
    int indexID = -1;
};
