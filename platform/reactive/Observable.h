#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"

namespace platform {

// A stream one can subscribe to, plus the two operators the game uses. Streams hand these out so that
// subscribers cannot push notices of their own; operators wrap the source and return a new stream:
//     gold.SkipFirst().Subscribe(redraw);   okClicks.TakeFirst().Subscribe(close);
template <typename T>
class Observable {
public:
    using Callback = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Disposable(Callback)>;

    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Callback callback) const { return _subscribe(std::move(callback)); }

    // Passes on every notice but the first one a subscriber would get; on an observable value that first one
    // is the value held at the moment of subscribing.
    Observable SkipFirst() const {
        return Observable([source = _subscribe](Callback callback) {
            return source([skipping = true, callback = std::move(callback)](const T& value) mutable {
                if (skipping) {
                    skipping = false;
                    return;
                }
                callback(value);
            });
        });
    }

    // Passes on the first notice only; the subscription to the source then ends by itself.
    Observable TakeFirst() const {
        return Observable([source = _subscribe](Callback callback) {
            auto state = std::make_shared<TakeFirstState>();
            state->upstream = source([weakState = std::weak_ptr<TakeFirstState>(state),
                                      callback = std::move(callback)](const T& value) {
                const auto taking = weakState.lock();
                if (!taking || taking->done) return;
                taking->done = true;
                taking->upstream.Dispose();
                callback(value);
            });
            // An observable value delivers at once, before its handle exists to be ended from the callback.
            if (state->done) state->upstream.Dispose();
            return Disposable([state] { state->upstream.Dispose(); });
        });
    }

private:
    struct TakeFirstState {
        bool done = false;
        Disposable upstream;
    };

    SubscribeFunction _subscribe;
};

}  // namespace platform
