/*
 * Hands out two events held in one state object of the current runtime, so code that raises them
 * and code that listens to them reach the same pair.
 */
#include "framework/authentication/MultipleAccountsController.h"

#include "engine/core/Runtime.h"

namespace Vorn::Authentication {

namespace {

struct MultipleAccountsState {
    engine::Event<> resolutionStartedAction;
    engine::Event<> resolutionEndedAction;
};

MultipleAccountsState& State() { return engine::Runtime::Current().State<MultipleAccountsState>(); }

}  // namespace

engine::Event<>& MultipleAccountsController::ResolutionStartedAction() { return State().resolutionStartedAction; }

engine::Event<>& MultipleAccountsController::ResolutionEndedAction() { return State().resolutionEndedAction; }

}  // namespace Vorn::Authentication
