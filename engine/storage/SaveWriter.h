#pragma once
// The one writer of durable saves. The main thread takes the bytes of a save and hands them
// over; one thread writes and flushes them in order, so no frame waits on the disk. A job
// touches nothing but what it was given; its outcome comes back on the main thread.
//
// Stores are sources. A hand-off first lets every source prepare (bring its data up to date on
// the main thread), then takes their jobs in order of rank. A save asked for inside a frame or
// an application transition (DeferScope) is handed over once, at the scope's end, so going to
// the background writes each store once, after the last pause handler. While the writer is
// still busy with a hand-off, the stores keep what is asked for and give it all at the first
// scope end after, so a slow disk delays the latest state by one write, never by a queue.
// Within one hand-off a job runs only when the one before it succeeded: a later store is never
// ahead of an earlier one, and a job that did not run keeps its data pending.
//
//   int id = SaveWriter::AddSource({.rank = 1, .take = [this] { return TakeFileJob(); }});
//   SaveWriter::Request();   // written at the end of the scope, or now outside one

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class SaveWriter {
public:
    struct Outcome {
        bool attempted = false;  // false: an earlier job of the hand-off failed, so this one waited
        bool ok = false;
        std::string error;
    };
    struct Job {
        std::function<bool(std::string& error)> work;  // on the writer thread
        std::function<void(const Outcome&)> done;      // on the main thread, may be empty
    };
    struct Source {
        int rank = 0;                              // lower ranks are written first
        std::function<std::optional<Job>()> take;  // what the store has to write, if anything
        std::function<void()> prepare;             // may be empty; runs before any take
    };

    // The id removes the source.
    static int AddSource(Source source);
    static void RemoveSource(int id);

    // Something has a save to write: at the end of the open scope, or at once outside one (in
    // both cases later when the writer is busy).
    static void Request();

    // A scope is open and its hand-off has not begun: work asked for now can wait for it.
    static bool IsDeferring();

    // While one is alive, requests wait for the outermost scope's end.
    class DeferScope {
    public:
        DeferScope();
        ~DeferScope();
        DeferScope(const DeferScope&) = delete;
        DeferScope& operator=(const DeferScope&) = delete;
    };

    // Runs the outcomes of finished jobs (main thread; the frame loop calls it every frame).
    static void Pump();
    // Hands over what is asked for and waits until all of it is written, or the time is up;
    // runs the outcomes. False when the time ran out.
    static bool Drain(std::chrono::milliseconds limit = std::chrono::seconds(2));
    // Nothing is asked for, waiting or being written.
    static bool IsIdle();
};

}  // namespace engine
