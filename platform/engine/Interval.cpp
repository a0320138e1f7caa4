#include "platform/engine/Interval.h"

#include "platform/engine/Engine.h"

namespace platform {

Observable<int64_t> Interval(double periodSeconds) {
    return Observable<int64_t>([periodSeconds](Observable<int64_t>::Callback callback) {
        Engine& engine = Engine::Current();
        auto count = std::make_shared<int64_t>(0);
        const uint64_t id = engine.timers()->Add(engine.time().time + periodSeconds, periodSeconds,
                                                 [count, callback = std::move(callback)] { callback((*count)++); });
        return Disposable([timers = std::weak_ptr<FrameTimers>(engine.timers()), id] {
            if (auto alive = timers.lock()) alive->Remove(id);
        });
    });
}

}  // namespace platform
