#include "platform/engine/Clock.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

// Sign-in answers and other services may read the clock from their own threads.
std::atomic<bool> pinned{false};
std::atomic<int64_t> pinnedNow{0};

}  // namespace

int64_t Clock::NowMilliseconds() {
    if (pinned.load()) return pinnedNow.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::Pin(int64_t utcMilliseconds) {
    pinnedNow.store(utcMilliseconds);
    pinned.store(true);
}

void Clock::Advance(int64_t milliseconds) {
    if (!pinned.load()) return;
    pinnedNow.fetch_add(milliseconds);
}

void Clock::Unpin() { pinned.store(false); }

bool Clock::IsPinned() { return pinned.load(); }

}  // namespace platform
