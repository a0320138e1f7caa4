#include "platform/widgets/Placement.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/LayoutSpace.h"

namespace platform {

Placement LayoutRegion::In(const LayoutSpace& space) const {
    Placement placement;
    placement.scale = space.scale * unit;
    placement.offsetX = space.scale * (anchorX * space.width - pinX * unit);
    placement.offsetY = space.scale * (anchorY * space.height - pinY * unit);
    return placement;
}

Placement Placement::Of(const GameObject& widget, const LayoutSpace& space) {
    for (const Transform* at = &widget.transform(); at != nullptr; at = at->parent())
        if (const auto* region = at->gameObject().GetComponent<LayoutRegion>()) return region->In(space);
    return {space.scale, 0.f, 0.f};
}

Rect Placement::Between(const Rect& rect, const GameObject& from, const GameObject& to, const LayoutSpace& space) {
    return Of(to, space).ToDesign(Of(from, space).ToWindow(rect));
}

}  // namespace platform
