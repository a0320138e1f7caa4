#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// A routine that waits and resumes: a coroutine returning Routine, started by Behaviour::StartCoroutine.
//
//     platform::Routine CoBilling() {
//         while (true) {
//             co_await platform::WaitForSeconds(5.f);
//             ...
//         }
//     }
//
// It runs at once up to its first co_await, then resumes where the awaited wait says: the next frame, after
// an amount of game time, at the end of the frame, when a condition holds, or when a routine it awaits ends.
class Routine {
public:
    enum class Wait { None, NextFrame, Seconds, EndOfFrame, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        int64_t waitFrame = 0;     // the frame in which the wait began
        double resumeAt = 0.0;     // game time, for Seconds
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;  // for Child: the routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever runs it (the scheduler); this object then holds nothing.
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it inside the awaiting one: the outer routine resumes when the inner one ends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Game time and frame numbers that waits are measured against; the engine's frame loop provides them.
struct RoutineClock {
    static double Now();
    static int64_t Frame();
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    explicit WaitForSeconds(double secondsToWait) : seconds(secondsToWait) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> conditionToMeet) : condition(std::move(conditionToMeet)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace platform
