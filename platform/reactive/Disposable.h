#pragma once

#include <functional>

namespace platform {

// Owns one subscription and ends it when disposed or destroyed. Move-only, so every subscription has exactly
// one owner; a subscription whose handle is dropped ends at once, which is why the result of every
// Subscribe must be kept (usually in the owner's DisposeBag).
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);

    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    Disposable(Disposable&& other) noexcept;
    Disposable& operator=(Disposable&& other) noexcept;
    ~Disposable();

    // Ends the subscription. Later calls, and calls from inside the subscription's own callback, are harmless.
    void Dispose();

private:
    std::function<void()> _dispose;
};

}  // namespace platform
