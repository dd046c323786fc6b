/*
 * Runs an owner's routines: Start advances a new one at once, and Tick gives the waiting ones a
 * turn. A routine may call Start, Stop or StopAll during its own turn, so a running slot is only
 * marked stopped, and whoever called Advance erases it afterwards. Slots are allocated one by one,
 * so a Slot reference holds while the list grows.
 */
#include "engine/routine/RoutineSet.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

void LogFailure(std::string_view owner, std::exception_ptr error) {
    std::string message = "Exception in a routine of '" + std::string(owner) + "'";
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr. Anything not derived
        // from std::exception is logged without details.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += std::string(": ") + e.what();
    } catch (...) {
    }
    Log::Error(message);
}

}  // namespace

RoutineHandle RoutineSet::Start(Routine routine, std::string_view owner) {
    std::uint64_t id = nextId++;
    slots.push_back(std::make_unique<Slot>(Slot{id, std::move(routine)}));
    // The slot is in the list before its first step, so the routine can already be found and
    // stopped. One that finishes in that step is erased, and the returned handle is then not
    // running.
    if (Advance(*slots.back(), owner)) Erase(id);
    return {id};
}

void RoutineSet::Stop(RoutineHandle handle) {
    Slot* slot = Find(handle.id);
    if (!slot) return;
    slot->stopped = true;
    if (!slot->running) Erase(handle.id);
}

void RoutineSet::StopAll() {
    for (auto& slot : slots) slot->stopped = true;
    std::erase_if(slots, [](const auto& slot) { return !slot->running; });
}

void RoutineSet::Tick(std::string_view owner) {
    // Slots stay in the order of their ids, so each turn looks up the first one after the last
    // advanced; those started meanwhile (an id from `end` on) wait for the next tick.
    const std::uint64_t end = nextId;
    // With ids 1, 2 and 3, end is 4; if routine 2 starts number 4, the loop stops before it. Ids
    // must start above 0, as the search begins after 0.
    for (std::uint64_t last = 0;;) {
        auto next = std::upper_bound(slots.begin(), slots.end(), last,
                                     [](std::uint64_t id, const auto& slot) { return id < slot->id; });
        if (next == slots.end() || (*next)->id >= end) return;
        Slot& slot = **next;
        last = slot.id;
        if (!slot.stopped && Advance(slot, owner)) Erase(last);
    }
}

bool RoutineSet::IsRunning(RoutineHandle handle) const {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& slot) { return slot->id == handle.id && !slot->stopped; });
}

bool RoutineSet::Advance(Slot& slot, std::string_view owner) {
    slot.running = true;
    // Starting from true removes the slot if Advance throws, as it can when a WaitUntil predicate
    // does. An exception inside the coroutine body is stored instead and read through Error().
    bool finished = true;
    try {
        finished = slot.routine.Advance();
        if (finished && slot.routine.Error()) LogFailure(owner, slot.routine.Error());
    } catch (...) {
        LogFailure(owner, std::current_exception());
    }
    slot.running = false;
    // A routine stopped during its own turn also counts as finished, so the caller erases it.
    return finished || slot.stopped;
}

RoutineSet::Slot* RoutineSet::Find(std::uint64_t id) {
    for (auto& slot : slots)
        if (slot->id == id) return slot.get();
    return nullptr;
}

void RoutineSet::Erase(std::uint64_t id) {
    std::erase_if(slots, [id](const auto& slot) { return slot->id == id; });
}

}  // namespace engine
