#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

class SceneLoading;
namespace SceneStartUI {
class mainUI;
}

namespace platform {
class Engine;
class ParkLabel;
class ParticleSystem;
class Picture;
class Slider;
class SpriteRenderer;
class UIElement;
}  // namespace platform

namespace frontend {

// The behaviours one drawn frame reads, each list in the engine's order. The engine keeps the behaviours of
// each class asked for in an index as they are attached and removed, so gathering them costs what the frame
// draws (a park of thousands of visitors holds tens of thousands of behaviours, most of them no picture).
class FrameObjects {
public:
    void Gather(const platform::Engine& engine);

    const std::vector<const platform::SpriteRenderer*>& pictures() const { return _pictures; }
    // The pictures' world positions, in the pictures' order: worked out once a frame (each walks up its
    // object's parents) for the park's view, a close view and the minimap alike.
    const std::vector<platform::Vector3>& places() const { return _places; }
    const std::vector<const platform::ParticleSystem*>& bursts() const { return _bursts; }
    const std::vector<const platform::Picture*>& fills() const { return _fills; }
    const std::vector<const platform::ParkLabel*>& labels() const { return _labels; }
    const std::vector<platform::UIElement*>& screens() const { return _screens; }
    // The start screen's and the loading scene's behaviours, or null outside those scenes.
    SceneStartUI::mainUI* startScreen() const { return _startScreen; }
    SceneLoading* loading() const { return _loading; }
    // The progress bar the cover shows: the loading scene's, else the start screen's, else none.
    const platform::Slider* coverBar() const;

private:
    template <typename T>
    static void Fill(std::vector<const T*>& list, const std::vector<T*>& found) {
        list.assign(found.begin(), found.end());
    }

    std::vector<const platform::SpriteRenderer*> _pictures;
    std::vector<platform::Vector3> _places;
    std::vector<const platform::ParticleSystem*> _bursts;
    std::vector<const platform::Picture*> _fills;
    std::vector<const platform::ParkLabel*> _labels;
    std::vector<platform::UIElement*> _screens;
    SceneStartUI::mainUI* _startScreen = nullptr;
    SceneLoading* _loading = nullptr;
};

}  // namespace frontend
