#pragma once
// Frame-driven routines: C++20 coroutines that a Behaviour owns and the frame loop resumes in
// its routines phase.
//
//   engine::Routine Blink() {
//       for (;;) { Toggle(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first co_await. Whatever it waits for, it resumes at a later
// frame, never in the frame it suspended. Awaiting another routine starts it at once and
// resumes the caller as soon as it has finished; an exception in it reaches the caller.

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

class Routine {
public:
    // What a suspended routine waits for before it may go on.
    struct Wait {
        enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until };
        Kind kind = Kind::None;
        int frame = 0;     // frame in which it suspended
        double until = 0;  // ScaledSeconds / RealSeconds: clock value to reach
        std::function<bool()> predicate;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;  // nested routine being awaited
        std::exception_ptr error;
        bool started = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsDone() const { return !handle || handle.done(); }
    // Resumes the routine when what it waits for is over; true once it has finished.
    bool Advance();
    // The exception that ended the routine, if any.
    std::exception_ptr Error() const { return handle ? handle.promise().error : nullptr; }

    // Awaiting a nested routine.
    bool await_ready() { return Advance(); }
    void await_suspend(Handle parent) noexcept { parent.promise().child = handle; }
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle(handle) {}
    static bool Advance(Handle handle);
    Handle handle;
};

// Suspends until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Suspends for the given seconds of scaled game time.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Suspends for the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Suspends until the predicate holds; it is asked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
