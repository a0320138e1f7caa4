#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SubscriberList.h"

namespace platform {

// A stream its owner pushes notices into: button clicks (Subject<Unit>), the notices of the observable
// containers. Subscribing does not deliver anything until the next OnNext.
// Moving a subject moves its subscribers with it; the moved-from subject is empty and still usable.
template <typename T>
class Subject {
public:
    using Callback = std::function<void(const T&)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    // The value is taken by copy, so subscribers see the notice as sent even if one of them changes its source.
    void OnNext(T value) {
        if (!_subscribers) return;
        // Held here so that a subscriber may destroy this subject's owner while the notice is going round.
        const auto subscribers = _subscribers;
        subscribers->Notify(value);
    }

    Disposable Subscribe(Callback callback) const { return Subscribers()->Add(std::move(callback)); }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<SubscriberList<T>>(Subscribers())](Callback callback) {
            const auto subscribers = weak.lock();
            return subscribers ? subscribers->Add(std::move(callback)) : Disposable();
        });
    }

    Observable<T> SkipFirst() const { return AsObservable().SkipFirst(); }
    Observable<T> TakeFirst() const { return AsObservable().TakeFirst(); }

private:
    // Made on first subscription, so the many streams nobody listens to cost nothing.
    const std::shared_ptr<SubscriberList<T>>& Subscribers() const {
        if (!_subscribers) _subscribers = std::make_shared<SubscriberList<T>>();
        return _subscribers;
    }

    mutable std::shared_ptr<SubscriberList<T>> _subscribers;
};

}  // namespace platform
