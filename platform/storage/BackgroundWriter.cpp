#include "platform/storage/BackgroundWriter.h"

#include <utility>

#include "platform/engine/MainThread.h"

namespace platform {

BackgroundWriter::~BackgroundWriter() {
    {
        std::unique_lock guard(_lock);
        // Waits before setting _stopping, because the worker checks that flag first and would
        // leave a job not yet picked up undone.
        _changed.wait(guard, [this] { return !_running; });
        _stopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable()) _worker.join();
}

bool BackgroundWriter::Busy() const {
    std::lock_guard guard(_lock);
    return _running;
}

void BackgroundWriter::Start(Job job, Done done) {
    {
        std::lock_guard guard(_lock);
        _job = std::move(job);
        _done = std::move(done);
        _running = true;
    }
    // The worker is made on first use: a game that never writes in the background starts no thread.
    if (!_worker.joinable()) _worker = std::thread([this] { Work(); });
    _changed.notify_all();
}

void BackgroundWriter::Wait() {
    std::unique_lock guard(_lock);
    _changed.wait(guard, [this] { return !_running; });
}

void BackgroundWriter::Work() {
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait(guard, [this] { return _stopping || _job.has_value(); });
        if (_stopping) return;
        Job job = std::move(*_job);
        Done done = std::move(_done);
        _job.reset();
        guard.unlock();
        StorageResult result = job();
        // Handed over and marked finished in one step: otherwise the main thread could take the result and
        // still find the writer busy for as long as this thread waits for a core, holding back the next write.
        guard.lock();
        MainThread::Post([done = std::move(done), result = std::move(result)] { done(result); });
        _running = false;
        _changed.notify_all();
    }
}

}  // namespace platform
