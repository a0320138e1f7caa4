/*
 * Lists a scene's parentless objects in stored order, leaving out those that report themselves
 * destroyed.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace platform {

// Defined here because destroying the unique_ptr members needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr && !object->IsDestroyed()) roots.push_back(object.get());
    }
    return roots;
}

}  // namespace platform
