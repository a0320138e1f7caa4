/*
 * Queued jobs run one at a time on a single thread: Run appends under the mutex, Loop takes the
 * front job, and the destructor empties the queue, raises both stop flags and joins.
 */
#include "platform/cloud/ServiceWorker.h"

namespace platform {

// _thread is declared last in the class, so the mutex, queue and flags are built before Loop
// touches them.
ServiceWorker::ServiceWorker() : _thread([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _cancelled.store(true);
    _wake.notify_all();
    _thread.join();
}

void ServiceWorker::Run(Job job) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_all();
}

void ServiceWorker::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so Run can queue more meanwhile.
        job(_cancelled);
    }
}

}  // namespace platform
