#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// One loaded scene: its name and the scene objects that belong to it (parents and children alike).
class Scene {
public:
    explicit Scene(std::string sceneName) : _name(std::move(sceneName)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class KindIndex;
    std::string _name;
    uint64_t _order = 0;  // place among the loaded scenes: the engine holds them in rising order
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace platform
