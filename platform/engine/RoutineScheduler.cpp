#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/GuardedWork.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries) Destroy(*entry);
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = owner;
    entry->stack.push_back(routine.Release());
    entry->index = _entries.size();
    Entry& started = *entry;
    // Registered before it runs, so StopAll can already reach the routine during its first steps.
    // The Entry lives on the heap, so this pointer survives growth of _entries.
    _byOwner[owner].push_back(&started);
    _entries.push_back(std::move(entry));
    _waits.emplace_back();
    ++_depth;
    Run(started);
    --_depth;
    // The id is read before Compact, which may free an entry that has already ended.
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
            LogEndedWork(entry.owner != nullptr ? HookWork(*entry.owner, "A routine") : "A routine", promise.error);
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
    NoteWait(entry);
}

void RoutineScheduler::NoteWait(const Entry& entry) {
    Waiting& noted = _waits[entry.index];
    if (entry.stopped || entry.stack.empty()) {
        noted = {};
        return;
    }
    const auto& promise = entry.stack.back().promise();
    noted = {promise.wait, promise.waitFrame, promise.resumeAt};
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    auto found = std::lower_bound(_entries.begin(), _entries.end(), handle.id,
                                  [](const auto& entry, uint64_t id) { return entry->id < id; });
    return found != _entries.end() && (*found)->id == handle.id ? found->get() : nullptr;
}

void RoutineScheduler::Destroy(Entry& entry) {
    entry.stopped = true;
    if (entry.running) return;  // destroyed when it next suspends
    while (!entry.stack.empty()) {
        entry.stack.back().destroy();
        entry.stack.pop_back();
    }
    MarkEnded(entry);
    NoteWait(entry);
}

void RoutineScheduler::MarkEnded(Entry& entry) {
    // Destroy can reach the same entry again before Compact removes it, and counting it twice
    // would spoil _ended.
    if (entry.ended) return;
    entry.ended = true;
    ++_ended;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) Destroy(*entry);
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto owned = _byOwner.find(owner);
    if (owned == _byOwner.end()) return;
    for (Entry* entry : owned->second) Destroy(*entry);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr && !entry->stopped && !entry->stack.empty();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return !entry->stopped && !entry->stack.empty();
    }));
}

bool RoutineScheduler::IsDue(size_t index, int64_t frame, double now) const {
    const Waiting& noted = _waits[index];
    switch (noted.wait) {
        // A wait begun in frame 10 is due from frame 11 on; the same test makes a wait of zero
        // seconds last until a later frame.
        case Routine::Wait::NextFrame: return frame > noted.waitFrame;
        // A small tolerance keeps "wait 45 s" from slipping a frame on rounding of the frame times.
        case Routine::Wait::Seconds: return frame > noted.waitFrame && now + 1e-9 >= noted.resumeAt;
        case Routine::Wait::Until: {
            if (frame <= noted.waitFrame) return false;
            const auto& until = _entries[index]->stack.back().promise().until;
            return until && until();
        }
        default: return false;
    }
}

void RoutineScheduler::ResumeTimed(int64_t frame, double now) {
    ++_depth;
    // Routines started while resuming wait for a later frame, so a count taken now covers every due one.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (IsDue(i, frame, now)) Run(*_entries[i]);
    }
    --_depth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame(int64_t frame) {
    ++_depth;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Waiting& noted = _waits[i];
        // Unlike the timed waits, one begun in this very frame is due. A routine that waits for
        // the end of the frame again isn't resumed twice, as the loop passes each index once.
        if (noted.wait == Routine::Wait::EndOfFrame && noted.waitFrame <= frame) Run(*_entries[i]);
    }
    --_depth;
    Compact();
}

// Ended entries are removed in batches, so starting and stopping routines costs no sweep of the whole list.
void RoutineScheduler::Compact() {
    // With 100 entries the sweep starts at 25 ended ones. While _depth is above 0, callers still
    // hold indexes and Entry references, so nothing may move.
    if (_depth > 0 || _ended == 0 || _ended * 4 < _entries.size()) return;
    _ended = 0;
    size_t kept = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        std::unique_ptr<Entry>& entry = _entries[i];
        if (entry->stack.empty()) {
            auto owned = _byOwner.find(entry->owner);
            // The owner's list must drop its raw pointer before the entry is freed.
            std::erase(owned->second, entry.get());
            if (owned->second.empty()) _byOwner.erase(owned);
            continue;
        }
        entry->index = kept;
        _waits[kept] = _waits[i];
        _entries[kept++] = std::move(entry);
    }
    _entries.resize(kept);
    _waits.resize(kept);
}

}  // namespace platform
