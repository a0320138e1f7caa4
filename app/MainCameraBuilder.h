#pragma once

namespace platform {
class Engine;
class GameObject;
class Scene;
}  // namespace platform

// Builds the park's cameras in `scene`: "Main Camera" (tagged "MainCamera", with the touch controls), looking
// down at the middle of the park, and "Minimap Camera" straight above it, turning with it. Returns the main one.
platform::GameObject& BuildMainCamera(platform::Engine& engine, platform::Scene& scene);
