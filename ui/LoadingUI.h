#pragma once

#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"
#include "ui/UIBase.h"

// The "Loading" spinner shown around slow operations: it turns `rectComponent` every frame.
class LoadingUI : public UIBase {
public:
    platform::RectArea* rectComponent = nullptr;
    platform::Picture* imageComp = nullptr;
    float rotateSpeed = 200.f;  // degrees per second

    void Update() override;
};
