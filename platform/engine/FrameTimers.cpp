#include "platform/engine/FrameTimers.h"

#include <algorithm>
#include <string>

#include "platform/engine/GuardedWork.h"

namespace platform {

uint64_t FrameTimers::Add(double firstAt, double period, std::function<void()> tick) {
    const uint64_t id = _nextId++;
    // A zero period would keep Tick's loop from ending.
    _entries.push_back(std::make_unique<Entry>(Entry{id, firstAt, std::max(period, 1e-6), std::move(tick)}));
    return id;
}

void FrameTimers::Remove(uint64_t id) {
    for (auto& entry : _entries) {
        if (entry->id == id) entry->removed = true;
    }
    if (!_ticking) std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
}

void FrameTimers::Tick(double now) {
    _ticking = true;
    const size_t count = _entries.size();  // timers added by a tick start next frame
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        while (!entry.removed && entry.next <= now + 1e-9) {
            entry.next += entry.period;
            RunGuarded(entry.tick, [] { return std::string("An interval timer's tick"); });
        }
    }
    _ticking = false;
    std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
}

size_t FrameTimers::Count() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->removed; }));
}

}  // namespace platform
