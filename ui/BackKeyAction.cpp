#include "ui/BackKeyAction.h"

#include <utility>

#include "platform/ui/ScreenRegistry.h"

void BackKeyAction::Hold(std::function<void()> close) {
    auto& registry = platform::ScreenRegistry::Current();
    _taken = registry.TakeBackKey([&registry, close = std::move(close)] {
        if (registry.navigationHistoryCount() > 0) return false;
        close();
        return true;
    });
}

void BackKeyAction::Release() { _taken.Dispose(); }
