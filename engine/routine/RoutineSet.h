#pragma once
// The routines one Behaviour owns. Stopping a routine destroys its coroutine frame (and those
// of the routines it awaits); a routine that stops itself, or is stopped by code it calls, is
// destroyed as soon as it has suspended.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Names one routine of its owner; zero names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineSet {
public:
    // Runs the routine up to its first suspension and keeps it when it has not finished.
    // `owner` names the owner in the log line of a routine that throws.
    RoutineHandle Start(Routine routine, std::string_view owner);
    void Stop(RoutineHandle handle);
    void StopAll();
    // Resumes every routine whose wait is over.
    void Tick(std::string_view owner);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return slots.size(); }

private:
    struct Slot {
        std::uint64_t id;
        Routine routine;
        bool running = false;
        bool stopped = false;
    };
    // Advances one routine; true when it is finished or was stopped meanwhile.
    static bool Advance(Slot& slot, std::string_view owner);
    Slot* Find(std::uint64_t id);
    void Erase(std::uint64_t id);

    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
};

}  // namespace engine
