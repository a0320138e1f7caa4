#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

class SceneLoading;
namespace SceneStartUI {
class mainUI;
}

namespace platform {
class Behaviour;
class Engine;
class ParticleSystem;
class Picture;
class SpriteRenderer;
class UIElement;
}  // namespace platform

namespace frontend {

// The behaviours one drawn frame reads, gathered in a single walk over the active objects, each list in the
// engine's order. A park of thousands of visitors holds tens of thousands of behaviours but a few dozen
// classes, so what a class is (a picture, a screen, ...) is worked out once per class and then looked up.
class FrameObjects {
public:
    void Gather(const platform::Engine& engine);

    const std::vector<const platform::SpriteRenderer*>& pictures() const { return _pictures; }
    const std::vector<const platform::ParticleSystem*>& bursts() const { return _bursts; }
    const std::vector<const platform::Picture*>& fills() const { return _fills; }
    const std::vector<platform::UIElement*>& screens() const { return _screens; }
    // The start screen's and the loading scene's behaviours, or null outside those scenes.
    SceneStartUI::mainUI* startScreen() const { return _startScreen; }
    SceneLoading* loading() const { return _loading; }

private:
    enum Kind : unsigned {
        kPicture = 1u << 0,
        kBurst = 1u << 1,
        kFill = 1u << 2,
        kScreen = 1u << 3,
        kStartScreen = 1u << 4,
        kLoading = 1u << 5,
    };
    unsigned KindsOf(platform::Behaviour& behaviour);
    void Sort(platform::Behaviour& behaviour);

    std::unordered_map<const std::type_info*, unsigned> _kindsByClass;
    std::vector<const platform::SpriteRenderer*> _pictures;
    std::vector<const platform::ParticleSystem*> _bursts;
    std::vector<const platform::Picture*> _fills;
    std::vector<platform::UIElement*> _screens;
    SceneStartUI::mainUI* _startScreen = nullptr;
    SceneLoading* _loading = nullptr;
};

}  // namespace frontend
