#include "ui/ScreenExtensionMethods.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutSpace.h"

platform::Sprite ExtensionMethods::GetImage(const std::string& name, int bundle) { return {name, bundle}; }

platform::Vector3 ExtensionMethods::GetUICameraPos(platform::Vector3 pos, const platform::Rect& canvasRect) {
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return {};
    const platform::Vector3 seen = camera->WorldToScreenPoint({pos.x, 0.f, pos.z});
    const platform::Camera* ui = camera;
    if (auto* object = platform::Engine::Current().FindWithTag("UICamera"))
        if (auto* own = object->GetComponent<platform::Camera>()) ui = own;
    const float scale = platform::LayoutSpace::Current().scale;
    // Screen points count up from the bottom; layout units count down from the top.
    const float canvasX = seen.x / scale;
    const float canvasY = (ui->pixelHeight - seen.y) / scale;
    return {canvasX - canvasRect.x, canvasY - canvasRect.y, 0.f};
}
