#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an error: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown error");
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries) Destroy(*entry);
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = owner;
    entry->stack.push_back(routine.Release());
    Entry& started = *entry;
    _byOwner[owner].push_back(&started);
    _entries.push_back(std::move(entry));
    ++_depth;
    Run(started);
    --_depth;
    const RoutineHandle handle{started.id};
    Compact();
    return handle;
}

// Resumes the top of the entry's stack and keeps going while it awaits a child or a child has ended.
void RoutineScheduler::Run(Entry& entry) {
    entry.running = true;
    while (!entry.stopped && !entry.stack.empty()) {
        Routine::Handle top = entry.stack.back();
        top.promise().wait = Routine::Wait::None;
        top.resume();
        auto& promise = top.promise();
        if (promise.error) {
            LogRoutineError(promise.error);
            entry.stopped = true;
        } else if (top.done()) {
            top.destroy();
            entry.stack.pop_back();
        } else if (promise.wait == Routine::Wait::Child) {
            entry.stack.push_back(std::exchange(promise.child, {}));
        } else {
            break;
        }
    }
    entry.running = false;
    if (entry.stopped) Destroy(entry);
    if (entry.stack.empty()) MarkEnded(entry);
}

void RoutineScheduler::Destroy(Entry& entry) {
    entry.stopped = true;
    if (entry.running) return;  // destroyed when it next suspends
    while (!entry.stack.empty()) {
        entry.stack.back().destroy();
        entry.stack.pop_back();
    }
    MarkEnded(entry);
}

void RoutineScheduler::MarkEnded(Entry& entry) {
    if (entry.ended) return;
    entry.ended = true;
    ++_ended;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->id == handle.id) Destroy(*entry);
    }
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto owned = _byOwner.find(owner);
    if (owned == _byOwner.end()) return;
    for (Entry* entry : owned->second) Destroy(*entry);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& entry) {
        return entry->id == handle.id && !entry->stopped && !entry->stack.empty();
    });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return !entry->stopped && !entry->stack.empty();
    }));
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p, int64_t frame, double now) {
    switch (p.wait) {
        case Routine::Wait::NextFrame: return frame > p.waitFrame;
        // A small tolerance keeps "wait 45 s" from slipping a frame on rounding of the frame times.
        case Routine::Wait::Seconds: return frame > p.waitFrame && now + 1e-9 >= p.resumeAt;
        case Routine::Wait::Until: return frame > p.waitFrame && p.until && p.until();
        default: return false;
    }
}

void RoutineScheduler::ResumeTimed(int64_t frame, double now) {
    ++_depth;
    // Routines started while resuming wait for a later frame, so a count taken now covers every due one.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.stopped || entry.stack.empty()) continue;
        if (IsDue(entry.stack.back().promise(), frame, now)) Run(entry);
    }
    --_depth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame(int64_t frame) {
    ++_depth;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.stopped || entry.stack.empty()) continue;
        const auto& promise = entry.stack.back().promise();
        if (promise.wait == Routine::Wait::EndOfFrame && promise.waitFrame <= frame) Run(entry);
    }
    --_depth;
    Compact();
}

// Ended entries are removed in batches, so starting and stopping routines costs no sweep of the whole list.
void RoutineScheduler::Compact() {
    if (_depth > 0 || _ended == 0 || _ended * 4 < _entries.size()) return;
    _ended = 0;
    std::erase_if(_entries, [this](const auto& entry) {
        if (!entry->stack.empty()) return false;
        auto owned = _byOwner.find(entry->owner);
        std::erase(owned->second, entry.get());
        if (owned->second.empty()) _byOwner.erase(owned);
        return true;
    });
}

}  // namespace platform
