#include "platform/engine/MainThread.h"

namespace platform {
namespace {

std::mutex& QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> guard(QueueLock());
    Queue().push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> guard(QueueLock());
        ready.swap(Queue());
    }
    for (auto& work : ready) work();
}

}  // namespace platform
