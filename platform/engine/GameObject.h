#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/DisposeBag.h"

namespace platform {

class Engine;
class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a place, and behaviours. Scene objects are made
// and destroyed through the Engine; destruction takes effect at the end of the frame.
class GameObject {
public:
    GameObject(Engine& engine, Scene& scene, std::string objectName);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }
    Engine& engine() const { return _engine; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and under active parents; kept up to date as objects are switched and moved, since the
    // frame loop asks it of every behaviour every frame.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Destroyed, or marked for destruction at the end of this frame.
    bool IsDestroyed() const { return !*_alive; }
    // Lets holders notice destruction without keeping the object alive.
    std::weak_ptr<const bool> LifeToken() const { return _alive; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        Attach(std::move(behaviour));
        return added;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : _transform.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) out.push_back(found);
        }
        for (const Transform* child : _transform.children()) {
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return _behaviours; }

    // Subscriptions that end when this object is destroyed (a screen's subscriptions to the record).
    DisposeBag& Disposables() { return _disposables; }

private:
    friend class Engine;
    friend class Transform;
    friend class Behaviour;
    friend class KindIndex;

    void Attach(std::unique_ptr<Behaviour> behaviour);
    void OnParentChanged();
    void RefreshActivation();
    bool ComputeActiveInHierarchy() const;
    void MarkBehavioursLive();
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void MarkDestroyed();

    Engine& _engine;
    Scene* _scene;
    uint64_t _order = 0;  // place among its scene's objects: they hold them in rising order
    Transform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _removed = false;   // told of its end; freed once the frame's removals are done
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    DisposeBag _disposables;
};

}  // namespace platform
