#include "frontend/FrameObjects.h"

#include "app/SceneLoading.h"
#include "app/SceneStartUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParkLabel.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Picture.h"

namespace frontend {

void FrameObjects::Gather(const platform::Engine& engine) {
    Fill(_pictures, engine.FindObjectsOfType<platform::SpriteRenderer>());
    _places.clear();
    for (const auto* picture : _pictures) _places.push_back(picture->transform().position());
    Fill(_bursts, engine.FindObjectsOfType<platform::ParticleSystem>());
    Fill(_fills, engine.FindObjectsOfType<platform::Picture>());
    Fill(_labels, engine.FindObjectsOfType<platform::ParkLabel>());
    _screens = engine.FindObjectsOfType<platform::UIElement>();
    _startScreen = engine.FindObjectOfType<SceneStartUI::mainUI>();
    _loading = engine.FindObjectOfType<SceneLoading>();
}

const platform::Slider* FrameObjects::coverBar() const {
    if (_loading != nullptr) return &_loading->_progress;
    if (_startScreen != nullptr) return &_startScreen->slider;
    return nullptr;
}

}  // namespace frontend
