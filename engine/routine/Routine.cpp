/*
 * Drives coroutines one step at a time. Awaiting one of the wait types stores a Wait in the
 * coroutine's promise, and a later Advance resumes the coroutine once IsOver agrees. Awaiting
 * another Routine stores it as the child instead, and Advance then works on the innermost child
 * first. Each Routine owns its coroutine frame and destroys it.
 */
#include "engine/routine/Routine.h"

#include <utility>

#include "engine/loop/Time.h"

namespace engine {

namespace {

bool IsOver(const Routine::Wait& wait) {
    using Kind = Routine::Wait::Kind;
    // The frame is checked before any clock or predicate, so even a wait of 0 seconds suspended in
    // frame 10 goes on in frame 11 at the earliest.
    if (wait.kind != Kind::None && Time::FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame:
            return true;
        case Kind::ScaledSeconds:
            return Time::GameTime() >= wait.until;
        case Kind::RealSeconds:
            return Time::UnscaledTime() >= wait.until;
        case Kind::Until:
            return !wait.predicate || wait.predicate();
    }
    return true;
}

void Suspend(Routine::Handle routine, Routine::Wait wait) {
    wait.frame = Time::FrameCount();
    routine.promise().wait = std::move(wait);
}

}  // namespace

// The source is left empty, so the frame is destroyed only once.
Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance() { return !handle || Advance(handle); }

bool Routine::Advance(Handle handle) {
    auto& promise = handle.promise();
    if (!promise.started) {
        promise.started = true;
    } else if (handle.done()) {
        return true;
    } else if (promise.child) {
        // Once the child is finished, the parent resumes within this same call. The child pointer
        // is cleared first, because the resumed parent may destroy the awaited Routine or await
        // another.
        if (!Advance(promise.child)) return false;
        promise.child = nullptr;
    } else if (!IsOver(promise.wait)) {
        return false;
    }
    // The old wait is cleared before resuming, since the coroutine may store its next one while it
    // runs.
    promise.wait = {};
    handle.resume();
    return handle.done();
}

void Routine::await_resume() const {
    if (auto error = Error()) std::rethrow_exception(error);
}

void NextFrame::await_suspend(Routine::Handle routine) const { Suspend(routine, {Routine::Wait::Kind::NextFrame}); }

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    Suspend(routine, {Routine::Wait::Kind::ScaledSeconds, 0, Time::GameTime() + seconds});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    Suspend(routine, {Routine::Wait::Kind::RealSeconds, 0, Time::UnscaledTime() + seconds});
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    Suspend(routine, {Routine::Wait::Kind::Until, 0, 0, predicate});
}

}  // namespace engine
