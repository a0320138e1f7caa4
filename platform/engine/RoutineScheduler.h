#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Routine.h"

namespace platform {

class Behaviour;

// Identifies one started routine, so its behaviour can stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

// Runs the started routines. Each entry is a stack: the routine its behaviour started, and on top of it any
// routine it awaits. A routine belongs to its behaviour and ends with it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Resumes the routines whose next-frame, seconds or condition wait is over (once per frame, after updates).
    void ResumeTimed(int64_t frame, double now);
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame(int64_t frame);

private:
    struct Entry {
        uint64_t id = 0;
        Behaviour* owner = nullptr;
        std::vector<Routine::Handle> stack;
        size_t index = 0;  // place in _entries and _waits
        bool stopped = false;
        bool running = false;
        bool ended = false;
    };
    // What the top of an entry's stack waits for, copied from its promise each time it suspends. The frame's
    // two passes read these side by side instead of reaching into every routine's own frame.
    struct Waiting {
        Routine::Wait wait = Routine::Wait::None;  // None once the entry has stopped or ended
        int64_t waitFrame = 0;
        double resumeAt = 0.0;
    };

    void Run(Entry& entry);
    void NoteWait(const Entry& entry);
    Entry* Find(RoutineHandle handle) const;
    void Destroy(Entry& entry);
    void MarkEnded(Entry& entry);
    void Compact();
    bool IsDue(size_t index, int64_t frame, double now) const;

    std::vector<std::unique_ptr<Entry>> _entries;  // in the order started, so by rising id
    std::vector<Waiting> _waits;                   // one for each entry, in the same order
    // Each behaviour's routines, so stopping them costs what it owns rather than what the world runs.
    std::unordered_map<const Behaviour*, std::vector<Entry*>> _byOwner;
    uint64_t _nextId = 1;
    size_t _ended = 0;  // entries whose routine has ended and that still wait to be removed
    int _depth = 0;  // > 0 while resuming; finished entries are removed only at depth 0
};

}  // namespace platform
