#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/storage/StorageResult.h"

namespace platform {

// Runs one write at a time on a worker thread of its own, so that flushing a file to disk never stalls a
// frame. The result comes back on the main thread, through MainThread::Post, at the start of a later frame.
// Start, Busy and Wait belong to the main thread.
class BackgroundWriter {
public:
    using Job = std::function<StorageResult()>;
    using Done = std::function<void(const StorageResult&)>;

    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Lets the write in flight finish, then ends the worker.
    ~BackgroundWriter();

    // A job was started and has not finished yet.
    bool Busy() const;
    // Starts `job` on the worker; only when not Busy. `done` gets its result on the main thread.
    void Start(Job job, Done done);
    // Blocks until the job in flight, if any, has finished; its `done` is still delivered by MainThread.
    void Wait();

private:
    void Work();

    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::optional<Job> _job;
    Done _done;
    bool _running = false;  // a job was handed over and has not finished
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace platform
