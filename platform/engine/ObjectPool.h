#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

namespace platform {

// A queue of idle instances of a behaviour T. Renting takes an idle one, or makes a new one when none is idle,
// and wakes it; returning puts it to sleep and queues it. There is no upper bound. Derived pools say how an
// instance is made and may add to the rent and return steps (calling these first).
template <typename T>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    virtual ~ObjectPool() = default;

    // Idle instances waiting in the pool.
    int Count() const { return static_cast<int>(_idle.size()); }

    T& Rent() {
        T* instance = TakeIdle();
        if (instance == nullptr) instance = CreateInstance();
        OnBeforeRent(*instance);
        return *instance;
    }

    void Return(T& instance) {
        // Queued twice, one instance would later be handed out twice at once.
        if (IsIdle(instance)) {
            Log::Error("An instance was given back to its pool twice; the second return is ignored");
            return;
        }
        OnBeforeReturn(instance);
        _idle.push_back({&instance, instance.gameObject().LifeToken()});
    }

    // Destroys every idle instance.
    void Clear() {
        while (T* instance = TakeIdle()) OnClear(*instance);
    }

    // Makes instances ahead of need, at most `perFrame` each frame, until `count` are idle.
    Routine PreloadAsync(int count, int perFrame) {
        while (Count() < count) {
            const int batch = std::min(std::max(perFrame, 1), count - Count());
            for (int i = 0; i < batch; ++i) Return(*CreateInstance());
            if (Count() < count) co_await NextFrame{};
        }
    }

protected:
    virtual T* CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { instance.gameObject().SetActive(true); }
    virtual void OnBeforeReturn(T& instance) { instance.gameObject().SetActive(false); }
    virtual void OnClear(T& instance) { instance.gameObject().engine().Destroy(instance.gameObject()); }

private:
    struct Idle {
        T* instance;
        std::weak_ptr<const bool> alive;
    };

    // The oldest idle instance still alive; instances destroyed with their scene are dropped.
    T* TakeIdle() {
        while (!_idle.empty()) {
            Idle idle = _idle.front();
            _idle.pop_front();
            auto alive = idle.alive.lock();
            if (alive && *alive) return idle.instance;
        }
        return nullptr;
    }

    bool IsIdle(const T& instance) const {
        return std::any_of(_idle.begin(), _idle.end(), [&](const Idle& idle) { return idle.instance == &instance; });
    }

    std::deque<Idle> _idle;
};

}  // namespace platform
