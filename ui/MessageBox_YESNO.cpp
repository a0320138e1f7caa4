#include "ui/MessageBox_YESNO.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"

void MessageBox_YESNO::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    if (_yesBtn != nullptr) bag.Add(_yesBtn->onClick().Subscribe([this](const platform::Unit&) { Answer(yes); }));
    if (_noBtn != nullptr) bag.Add(_noBtn->onClick().Subscribe([this](const platform::Unit&) { Answer(no); }));
}

void MessageBox_YESNO::SetData(std::function<void()> yesAction, std::function<void()> noAction) {
    yes = std::move(yesAction);
    no = std::move(noAction);
}

void MessageBox_YESNO::Answer(const std::function<void()>& callback) {
    // Run from a copy: a callback that asks a new question replaces `yes` and `no` while it is running.
    if (const std::function<void()> run = callback) run();
    platform::ScreenRegistry::Current().BackButtonEvent();
}
