#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tables/ItemTable.h"

// Opens the standard message boxes and toasts of the scene ("SceneMain" screens). Where the scene lacks the
// screen, nothing is shown and no callback runs.
class MessageBoxUtility {
public:
    static constexpr const char* kCategory = "SceneMain";

    // An information box; the press on its button first closes the box (back event), then runs `Ok`.
    static void ShowMessage_OK(const std::string& mainText, std::function<void()> Ok);
    // A question box; an answer runs its callback first, then closes the box (back event).
    static void ShowMessage_YESNO(const std::string& mainText, std::function<void()> yes = {},
                                  std::function<void()> NO = {});
    static void ShowToastMessage(const std::string& mainText);
    // Announces a received item and its amount, formatted by the caller.
    static void ShowItemGetToastMessage(std::shared_ptr<ItemTable::Data> item, std::string count);
};
