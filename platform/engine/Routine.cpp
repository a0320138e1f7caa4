/*
 * Records in a suspending coroutine's promise what it waits for, with the starting frame unless it
 * waits for a child; the scheduler reads this once resume() returns. Nothing here resumes a
 * coroutine. A Routine owns its coroutine frame until Release and otherwise destroys it.
 */
#include "platform/engine/Routine.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::await_suspend(Handle outer) noexcept {
    outer.promise().wait = Wait::Child;
    // Release takes ownership from the awaited Routine, whose destructor would otherwise destroy
    // the child before the scheduler could run it to its end.
    outer.promise().child = Release();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::NextFrame;
    h.promise().waitFrame = RoutineClock::Frame();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::Seconds;
    h.promise().waitFrame = RoutineClock::Frame();
    h.promise().resumeAt = RoutineClock::Now() + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::EndOfFrame;
    h.promise().waitFrame = RoutineClock::Frame();
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = Routine::Wait::Until;
    h.promise().waitFrame = RoutineClock::Frame();
    h.promise().until = std::move(condition);
}

}  // namespace platform
