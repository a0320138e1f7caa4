#pragma once

#include "platform/engine/Engine.h"
#include "ui/ItemGetToastUI.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBox_OK.h"
#include "ui/MessageBox_YESNO.h"
#include "ui/ToastUI.h"

// Builds the screens every scene carries: "MessageBox_OK", "MessageBox_YESNO", "Toast", "itemgettoast" and
// "Loading" (category "SceneMain"), each with its widgets laid out on the reference canvas and hidden until
// opened. Their Init is left to the scene's controller, like that of every other screen.
struct StandardScreens {
    static constexpr float kCanvasWidth = 720.f;
    static constexpr float kCanvasHeight = 1280.f;
    // Boxes and toasts lie over every other screen.
    static constexpr int kSortingOrder = 200;

    MessageBox_OK* messageBoxOk = nullptr;
    MessageBox_YESNO* messageBoxYesNo = nullptr;
    ToastUI* toast = nullptr;
    ItemGetToastUI* itemGetToast = nullptr;
    LoadingUI* loading = nullptr;

    static StandardScreens Create(platform::Engine& engine, platform::Transform* parent);
};
