/*
 * Forwards each notice to a handler held in one process-wide instance, made on first use; an unset
 * handler turns the call into a no-op, so callers need no check.
 */
#include "economy/PlayerNotices.h"

#include <utility>

PlayerNotices& PlayerNotices::Current() {
    static PlayerNotices notices;
    return notices;
}

void PlayerNotices::ShowMessage(const std::string& text) {
    if (const auto& show = Current().message) show(text);
}

void PlayerNotices::ShowItemGet(std::shared_ptr<ItemTable::Data> item, std::string count) {
    if (const auto& show = Current().itemGet) show(std::move(item), std::move(count));
}

void PlayerNotices::NextTutorialStep(const std::string& step) {
    if (const auto& next = Current().tutorialStep) next(step);
}
