#pragma once
// The message queue of the platform's UI thread: work posted from any thread runs there one
// item at a time, in posting order. Shared by the thread and everything that posts to it, so a
// poster may outlive the thread; work posted after Quit is dropped.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::android {

class Looper {
public:
    using Work = std::function<void()>;

    // Any thread.
    void Post(Work work);
    // Blocks until nothing is queued or running (or the looper quit). Any thread but its own.
    void WaitUntilIdle();
    bool IsLooperThread() const;

    // ---- The UI thread's side
    // Runs queued work until Quit; what is still queued then is dropped.
    void Loop();
    void Quit();

private:
    // The next work, or nothing once quitting.
    Work Next(std::unique_lock<std::mutex>& hold);
    void Finished();

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Work> queue;
    bool running = false;
    bool quitting = false;
    std::thread::id looperThread;
};

}  // namespace platform::android
