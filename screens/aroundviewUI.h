#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Button.h"
#include "ui/UIBase.h"

// The around view "aroundview": a close look at one spot of an enclosure through its own camera, while the
// park camera is off. It reveals a newly bought animal and can be opened over an owned one. The capture
// button opens the screenshot screen; it is kept out of the picture while that screen is up.
class aroundviewUI : public UIBase {
public:
    static constexpr const char* kName = "aroundview";
    static constexpr const char* kScreenshotScreen = "screenshot";
    // The close view: half its height in world units (an animal stands 18 tall), the tilt down onto the
    // ground and the turn that looks back at the park against the park camera's direction.
    static constexpr float kViewSize = 22.f;
    static constexpr float kTilt = 30.f;
    static constexpr float kTurn = 180.f;
    static constexpr float kViewDistance = 100.f;

    platform::Transform* actionCamera = nullptr;  // switched off while the view is closed
    platform::Camera* mainCamera = nullptr;       // the park camera, found at Init
    platform::Button* captureBtn = nullptr;
    platform::Button* closeBtn = nullptr;

    void Init() override;
    void AfterShow() override;
    void Hide() override;
    void Update() override;

    // Points the action camera at the spot below `pos` and switches it on.
    void SetData(platform::Vector3 pos);
    // The spot the view is centred on.
    platform::Vector3 target() const { return _target; }
    // The action camera while it is on, else none.
    platform::Camera* ActiveCamera() const;

private:
    void SwitchParkCamera(bool on);
    bool IsScreenshotUp() const;

    platform::Vector3 _target;
};
