/*
 * Searches the frame's screens for a visible around view and returns its active camera; a screen
 * with the right name but no such component is skipped, and the search goes on.
 */
#include "frontend/AroundView.h"

#include "frontend/FrameObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIElement.h"
#include "screens/aroundviewUI.h"

namespace frontend {

platform::Camera* AroundViewCamera(const FrameObjects& objects) {
    for (platform::UIElement* screen : objects.screens()) {
        if (screen->elementName != aroundviewUI::kName || !screen->isVisible()) continue;
        if (auto* view = screen->gameObject().GetComponent<aroundviewUI>()) return view->ActiveCamera();
    }
    return nullptr;
}

}  // namespace frontend
