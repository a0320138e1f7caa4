#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SubscriberList.h"

namespace platform {

// An observable value. Subscribing hears the value held at that moment at once and then every change, which
// is why screens that draw when shown subscribe through SkipFirst(). SetValue notifies only when the value
// differs; SetValueAndForceNotify always does (for "show this record again" and for re-announcing state).
//
// Moving a property moves its value and subscribers; the moved-from property holds a fresh default value
// with no subscribers, so replacing a record's field with a new object leaves the old subscribers behind.
template <typename T>
class ReactiveProperty {
public:
    using Callback = std::function<void(const T&)>;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _state(std::make_shared<State>(std::move(initial))) {}

    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ReactiveProperty(ReactiveProperty&& other) : _state(std::exchange(other._state, std::make_shared<State>(T{}))) {}
    ReactiveProperty& operator=(ReactiveProperty&& other) {
        if (this != &other) _state = std::exchange(other._state, std::make_shared<State>(T{}));
        return *this;
    }

    const T& Value() const { return _state->value; }

    void SetValue(T value) {
        if (_state->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        // Held here so that a subscriber may destroy this property's owner while the notice is going round;
        // the copy keeps what they hear fixed even if one of them sets a new value.
        const auto state = _state;
        state->value = std::move(value);
        const T notice = state->value;
        state->subscribers->Notify(notice);
    }

    Disposable Subscribe(Callback callback) const { return AsObservable().Subscribe(std::move(callback)); }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<State>(_state)](Callback callback) {
            const auto state = weak.lock();
            if (!state) return Disposable();
            const T current = state->value;
            return state->subscribers->AddAndDeliver(std::move(callback), current);
        });
    }

    Observable<T> SkipFirst() const { return AsObservable().SkipFirst(); }
    Observable<T> TakeFirst() const { return AsObservable().TakeFirst(); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        const std::shared_ptr<SubscriberList<T>> subscribers = std::make_shared<SubscriberList<T>>();
    };

    std::shared_ptr<State> _state;
};

}  // namespace platform
