#include "platform/engine/MainThread.h"

#include <string>

#include "platform/engine/GuardedWork.h"

namespace platform {
namespace {

// Never destroyed: a worker thread may still post while the program's statics are torn down at exit.
std::mutex& QueueLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

std::vector<std::function<void()>>& Queue() {
    static auto* queue = new std::vector<std::function<void()>>;
    return *queue;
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
    for (auto& work : ready) RunGuarded(work, [] { return std::string("Work posted from a service thread"); });
}

}  // namespace platform
