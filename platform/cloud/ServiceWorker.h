#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One thread that runs a service's slow calls in the order they were asked for, so the game keeps stepping
// meanwhile. Dropping the worker cancels what runs (jobs watch `cancelled`), skips what waits and joins the
// thread, so no job outlives its service.
class ServiceWorker {
public:
    using Job = std::function<void(const std::atomic<bool>& cancelled)>;

    ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;
    ~ServiceWorker();

    void Run(Job job);

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::atomic<bool> _cancelled{false};
    std::thread _thread;
};

}  // namespace platform
