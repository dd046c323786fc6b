#include "framework/android/AndroidEvents.h"

#include "engine/core/Runtime.h"

namespace Vorn::Android {

namespace {

struct AndroidEventsState {
    engine::Event<> backButtonPressedAction;
};

}  // namespace

engine::Event<>& AndroidEvents::BackButtonPressedAction() {
    return engine::Runtime::Current().State<AndroidEventsState>().backButtonPressedAction;
}

}  // namespace Vorn::Android
