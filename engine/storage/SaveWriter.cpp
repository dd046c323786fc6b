#include "engine/storage/SaveWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Batch = std::vector<SaveWriter::Job>;
using Done = std::function<void(const SaveWriter::Outcome&)>;

struct Finished {
    Done done;
    SaveWriter::Outcome outcome;
};

// The thread and what crosses to it. Only `batches` and `finished` are shared, under the lock.
class Writer {
public:
    Writer() : thread([this] { Run(); }) {}

    ~Writer() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void HandOver(Batch batch) {
        {
            std::lock_guard guard(lock);
            batches.push_back(std::move(batch));
            ++outstanding;
        }
        wake.notify_all();
    }

    std::vector<Finished> TakeFinished() {
        std::lock_guard guard(lock);
        return std::exchange(finished, {});
    }

    bool WaitIdle(std::chrono::milliseconds limit) {
        std::unique_lock guard(lock);
        return idle.wait_for(guard, limit, [this] { return outstanding == 0; });
    }

    bool IsIdle() {
        std::lock_guard guard(lock);
        return outstanding == 0;
    }

private:
    void Run() {
        for (;;) {
            Batch batch;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !batches.empty(); });
                if (batches.empty()) return;
                batch = std::move(batches.front());
                batches.pop_front();
            }
            std::vector<Finished> outcomes = Write(batch);
            {
                std::lock_guard guard(lock);
                for (Finished& f : outcomes) finished.push_back(std::move(f));
                --outstanding;
            }
            idle.notify_all();
        }
    }

    static std::vector<Finished> Write(Batch& batch) {
        std::vector<Finished> outcomes;
        bool failed = false;
        for (SaveWriter::Job& job : batch) {
            SaveWriter::Outcome outcome;
            if (!failed) {
                outcome.attempted = true;
                try {
                    outcome.ok = job.work(outcome.error);
                } catch (const std::exception& e) {
                    outcome.error = e.what();
                }
                failed = !outcome.ok;
            }
            job.work = nullptr;  // its bytes go as soon as they are written
            outcomes.push_back({std::move(job.done), std::move(outcome)});
        }
        return outcomes;
    }

    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Batch> batches;
    std::vector<Finished> finished;
    int outstanding = 0;
    bool stopping = false;
    std::thread thread;  // last, so it starts after the rest is built
};

struct SaveWriterState {
    std::map<int, SaveWriter::Source> sources;  // by id, which is the order of adding
    int nextId = 1;
    int deferDepth = 0;
    bool requested = false;
    bool flushing = false;
    std::unique_ptr<Writer> writer;  // started at the first hand-off; joined when the runtime ends
};

SaveWriterState& State() { return Runtime::Current().State<SaveWriterState>(); }

// A store's failure to prepare or hand over is its own; the others still write.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("SaveWriter: a store failed to hand over its save: ") + e.what());
    }
}

// Copies, so a source may add or remove sources while it runs.
std::vector<SaveWriter::Source> SourcesByRank(const SaveWriterState& state) {
    std::vector<SaveWriter::Source> sources;
    for (const auto& [id, source] : state.sources) sources.push_back(source);
    std::stable_sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    return sources;
}

// What the sources have, as one batch, once the writer has finished the one before.
void HandOverIfFree(SaveWriterState& state) {
    if (!state.requested || (state.writer && !state.writer->IsIdle())) return;
    // What the preparations ask for is taken below, in this same hand-off, from every store,
    // also one that a preparation opened.
    state.flushing = true;
    for (const SaveWriter::Source& source : SourcesByRank(state))
        if (source.prepare) Guarded(source.prepare);
    state.requested = false;
    Batch batch;
    for (const SaveWriter::Source& source : SourcesByRank(state))
        Guarded([&] {
            if (std::optional<SaveWriter::Job> job = source.take()) batch.push_back(std::move(*job));
        });
    state.flushing = false;
    if (batch.empty()) return;
    if (!state.writer) state.writer = std::make_unique<Writer>();
    state.writer->HandOver(std::move(batch));
}

}  // namespace

int SaveWriter::AddSource(Source source) {
    SaveWriterState& state = State();
    const int id = state.nextId++;
    state.sources.emplace(id, std::move(source));
    return id;
}

void SaveWriter::RemoveSource(int id) {
    if (Runtime* runtime = Runtime::CurrentOrNull())
        if (SaveWriterState* state = runtime->FindState<SaveWriterState>()) state->sources.erase(id);
}

void SaveWriter::Request() {
    SaveWriterState& state = State();
    state.requested = true;
    if (state.deferDepth == 0 && !state.flushing) HandOverIfFree(state);
}

bool SaveWriter::IsDeferring() {
    const SaveWriterState& state = State();
    return state.deferDepth > 0 && !state.flushing;
}

SaveWriter::DeferScope::DeferScope() { ++State().deferDepth; }

SaveWriter::DeferScope::~DeferScope() {
    SaveWriterState& state = State();
    if (--state.deferDepth == 0) HandOverIfFree(state);
}

void SaveWriter::Pump() {
    SaveWriterState& state = State();
    if (!state.writer) return;
    for (Finished& f : state.writer->TakeFinished())
        if (f.done) Guarded([&] { f.done(f.outcome); });
}

bool SaveWriter::Drain(std::chrono::milliseconds limit) {
    SaveWriterState& state = State();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        HandOverIfFree(state);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const bool written = !state.writer || state.writer->WaitIdle(std::max(left, std::chrono::milliseconds(0)));
        // An outcome may ask for another save (a retry), which this wait covers too.
        Pump();
        if (!written) return false;
        if (!state.requested) return true;
    }
}

bool SaveWriter::IsIdle() {
    SaveWriterState& state = State();
    return !state.requested && (!state.writer || state.writer->IsIdle());
}

}  // namespace engine
