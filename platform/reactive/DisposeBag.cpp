#include "platform/reactive/DisposeBag.h"

#include <utility>

namespace platform {

DisposeBag::~DisposeBag() { Dispose(); }

void DisposeBag::Add(Disposable subscription) {
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _subscriptions.push_back(std::move(subscription));
}

void DisposeBag::Dispose() {
    _disposed = true;
    // A subscription's end may add to this bag again; working on our own list keeps that from touching the
    // vector being walked (the bag is marked disposed, so such a late add ends at once).
    auto subscriptions = std::exchange(_subscriptions, {});
    for (auto& subscription : subscriptions) subscription.Dispose();
}

}  // namespace platform
