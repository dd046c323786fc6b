#pragma once
// Stack entry for one screen. It keeps answering to the screen's index after the screen is
// destroyed, so such an entry can still be removed by index.

#include "engine/scene/WeakRef.h"
#include "game/screens/UIWrapper.h"

class UIScreen;

class UIScreenWrapper final : public UIWrapper {
    VORN_CLASS(UIScreenWrapper, UIWrapper)

public:
    UIScreenWrapper() = default;
    explicit UIScreenWrapper(UIScreen* screen);

    bool ForceClose() override;
    bool IsUIScreen(int index) const override { return index == screenId; }

    engine::WeakRef<UIScreen> screen;

private:
    int screenId = -1;
};
