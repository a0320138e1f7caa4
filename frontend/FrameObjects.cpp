#include "frontend/FrameObjects.h"

#include "app/SceneLoading.h"
#include "app/SceneStartUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Picture.h"

namespace frontend {

void FrameObjects::Gather(const platform::Engine& engine) {
    _pictures.clear();
    _bursts.clear();
    _fills.clear();
    _screens.clear();
    _startScreen = nullptr;
    _loading = nullptr;
    for (platform::Behaviour* behaviour : engine.FindObjectsOfType<platform::Behaviour>()) Sort(*behaviour);
}

// What a class is depends on the class alone, so one instance answers for all of them. Two records of one
// class (a type known twice across libraries) would only cost a second answer.
unsigned FrameObjects::KindsOf(platform::Behaviour& behaviour) {
    const std::type_info* type = &typeid(behaviour);
    if (auto known = _kindsByClass.find(type); known != _kindsByClass.end()) return known->second;
    unsigned kinds = 0;
    if (dynamic_cast<platform::SpriteRenderer*>(&behaviour) != nullptr) kinds |= kPicture;
    if (dynamic_cast<platform::ParticleSystem*>(&behaviour) != nullptr) kinds |= kBurst;
    if (dynamic_cast<platform::Picture*>(&behaviour) != nullptr) kinds |= kFill;
    if (dynamic_cast<platform::UIElement*>(&behaviour) != nullptr) kinds |= kScreen;
    if (dynamic_cast<SceneStartUI::mainUI*>(&behaviour) != nullptr) kinds |= kStartScreen;
    if (dynamic_cast<SceneLoading*>(&behaviour) != nullptr) kinds |= kLoading;
    _kindsByClass.emplace(type, kinds);
    return kinds;
}

void FrameObjects::Sort(platform::Behaviour& behaviour) {
    const unsigned kinds = KindsOf(behaviour);
    if (kinds == 0) return;
    if ((kinds & kPicture) != 0) _pictures.push_back(static_cast<platform::SpriteRenderer*>(&behaviour));
    if ((kinds & kBurst) != 0) _bursts.push_back(static_cast<platform::ParticleSystem*>(&behaviour));
    if ((kinds & kFill) != 0) _fills.push_back(static_cast<platform::Picture*>(&behaviour));
    if ((kinds & kScreen) != 0) _screens.push_back(static_cast<platform::UIElement*>(&behaviour));
    if ((kinds & kStartScreen) != 0 && _startScreen == nullptr)
        _startScreen = static_cast<SceneStartUI::mainUI*>(&behaviour);
    if ((kinds & kLoading) != 0 && _loading == nullptr) _loading = static_cast<SceneLoading*>(&behaviour);
}

}  // namespace frontend
