#pragma once
// The start splash: it opens and completes at once (no animation, no frame-rate
// measure), raising OnCompleteSplash and then the caller's completion.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class BasicSplashScreen : public engine::Behaviour {
    VORN_CLASS(BasicSplashScreen, engine::Behaviour)

public:
    static BasicSplashScreen* Instance();
    static engine::Event<>& OnCompleteSplash();

    void OpenSplash(const std::function<void()>& onComplete);
    bool IsOpen() const { return false; }
    int TimesOpened() const { return opened; }

private:
    int opened = 0;
};
