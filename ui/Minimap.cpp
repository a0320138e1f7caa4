/*
 * Looks the pictures up afresh on each ApplySettings and enables those that fit `Round`, so a
 * later change of `Round` shows only after another call.
 */
#include "ui/Minimap.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

// Null when the child or its picture is absent; Switch then skips it.
platform::Picture* ChildPicture(const platform::Transform& parent, const char* name) {
    const platform::Transform* child = parent.Find(name);
    return child != nullptr ? child->gameObject().GetComponent<platform::Picture>() : nullptr;
}

void Switch(platform::Picture* picture, bool on) {
    if (picture != nullptr) picture->SetEnabled(on);
}

}  // namespace

void Minimap::Start() { ApplySettings(); }

void Minimap::ApplySettings() {
    mRectBorder = gameObject().GetComponent<platform::Picture>();
    mMapMask = ChildPicture(transform(), "MinimapMask");
    mRoundBorder = ChildPicture(transform(), "MinimapBorder");
    Switch(mRectBorder, !Round);
    Switch(mMapMask, Round);
    Switch(mRoundBorder, Round);
}
