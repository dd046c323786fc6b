#include "framework/general/BehaviourEventBroadcaster.h"

#include "engine/core/Runtime.h"

namespace Vorn::General {

namespace {

struct BroadcasterState {
    engine::Event<> updateAction;
    engine::Event<> lateFrameAction;
    bool isQuitting = false;
};

BroadcasterState& State() { return engine::Runtime::Current().State<BroadcasterState>(); }

}  // namespace

engine::Event<>& BehaviourEventBroadcaster::UpdateAction() { return State().updateAction; }
engine::Event<>& BehaviourEventBroadcaster::LateFrameAction() { return State().lateFrameAction; }
bool BehaviourEventBroadcaster::IsQuitting() { return State().isQuitting; }

}  // namespace Vorn::General
