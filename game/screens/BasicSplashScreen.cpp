/*
 * Completes the splash within the call that opens it, raising the shared event before the caller's
 * callback.
 */
#include "game/screens/BasicSplashScreen.h"

#include "engine/core/Runtime.h"
#include "game/core/SceneInstance.h"

namespace {

struct SplashEvents {
    engine::Event<> onCompleteSplash;
};

}  // namespace

BasicSplashScreen* BasicSplashScreen::Instance() { return SceneInstance<BasicSplashScreen>::Get(); }

// The event belongs to the Runtime, not to an instance, so listening needs no splash object.
engine::Event<>& BasicSplashScreen::OnCompleteSplash() {
    return engine::Runtime::Current().State<SplashEvents>().onCompleteSplash;
}

void BasicSplashScreen::OpenSplash(const std::function<void()>& onComplete) {
    ++opened;
    OnCompleteSplash().Invoke();
    if (onComplete) onComplete();
}
