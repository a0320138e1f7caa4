#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Repeating timers on game time, ticked by the engine with the routines. A frame longer than the period
// ticks the timer as many times as periods have passed, so a count of seconds stays right at any frame rate.
class FrameTimers {
public:
    uint64_t Add(double firstAt, double period, std::function<void()> tick);
    void Remove(uint64_t id);
    void Tick(double now);
    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        double next;
        double period;
        std::function<void()> tick;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Entry>> _entries;
    uint64_t _nextId = 1;
    bool _ticking = false;
};

}  // namespace platform
