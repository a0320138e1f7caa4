#pragma once

#include <vector>

#include "platform/reactive/Disposable.h"

namespace platform {

// Holds the subscriptions of one owner (a screen, a lane, a service) and ends them all together, when the
// owner disposes it or when it is destroyed with the owner.
class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    DisposeBag(DisposeBag&&) noexcept = default;
    DisposeBag& operator=(DisposeBag&&) noexcept = default;
    ~DisposeBag();

    // Keeps the subscription until the bag is disposed. A bag that is already disposed ends it at once, so a
    // subscription made by an owner on its way out cannot outlive it.
    void Add(Disposable subscription);

    // Ends every subscription held, in the order they were added. Harmless to call again.
    void Dispose();

    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Disposable> _subscriptions;
    bool _disposed = false;
};

}  // namespace platform
