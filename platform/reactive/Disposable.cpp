#include "platform/reactive/Disposable.h"

#include <utility>

namespace platform {

Disposable::Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}

Disposable::Disposable(Disposable&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        _dispose = std::exchange(other._dispose, nullptr);
    }
    return *this;
}

Disposable::~Disposable() { Dispose(); }

void Disposable::Dispose() {
    // Take the action out first, so that a dispose reached again from inside the action does nothing.
    auto dispose = std::exchange(_dispose, nullptr);
    if (dispose) dispose();
}

}  // namespace platform
