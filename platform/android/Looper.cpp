/*
 * Passes work from posting threads to the one thread inside Loop, with a single mutex guarding the
 * queue and the flags. The condition variable serves both Loop, waiting for work, and
 * WaitUntilIdle, waiting for none, so changes wake all waiters.
 */
#include "platform/android/Looper.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace platform::android {

namespace {

// Work that throws must not end the thread, or every later alert would be lost.
void RunGuarded(const Looper::Work& work) {
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Android UI thread: posted work failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("Android UI thread: posted work failed");
    }
}

}  // namespace

void Looper::Post(Work work) {
    {
        std::lock_guard hold(lock);
        if (quitting) return;
        queue.push_back(std::move(work));
    }
    changed.notify_all();
}

void Looper::WaitUntilIdle() {
    std::unique_lock hold(lock);
    changed.wait(hold, [this] { return quitting || (queue.empty() && !running); });
}

bool Looper::IsLooperThread() const {
    std::lock_guard hold(lock);
    return looperThread == std::this_thread::get_id();
}

void Looper::Loop() {
    std::unique_lock hold(lock);
    looperThread = std::this_thread::get_id();
    while (Work work = Next(hold)) {
        // Work runs unlocked, so it can itself post to this looper without deadlock.
        hold.unlock();
        RunGuarded(work);
        work = nullptr;  // what the work held goes before the looper counts as idle
        hold.lock();
        Finished();
    }
}

void Looper::Quit() {
    // Declared outside the locked block, so the dropped work is destroyed after the unlock; a
    // destructor that calls Post would otherwise deadlock.
    std::deque<Work> dropped;
    {
        std::lock_guard hold(lock);
        quitting = true;
        dropped.swap(queue);
    }
    changed.notify_all();
}

Looper::Work Looper::Next(std::unique_lock<std::mutex>& hold) {
    changed.wait(hold, [this] { return quitting || !queue.empty(); });
    if (quitting) return {};
    Work work = std::move(queue.front());
    queue.pop_front();
    // Set under the same lock as the pop, so WaitUntilIdle cannot mistake an empty queue for
    // idleness while this item is pending.
    running = true;
    return work;
}

void Looper::Finished() {
    running = false;
    changed.notify_all();
}

}  // namespace platform::android
