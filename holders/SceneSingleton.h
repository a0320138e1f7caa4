#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeName.h"

// Holder of the one behaviour of a kind in the loaded scenes; the behaviour derives from its holder:
//
//     class SceneController : public SceneSingleton<SceneController> { ... };
//
// The accessor finds the behaviour in the scenes, or makes a scene object named after the class to carry a
// new one. It answers nothing once the application is quitting, so code running at shutdown does not bring
// a service back to life. The holder does not keep its behaviour through scene changes.
template <typename T>
class SceneSingleton : public platform::Behaviour {
public:
    static T* Instatnce() {
        if (appIsClosing.load()) return nullptr;
        // Recursive: a new behaviour's Awake may itself ask for its own holder.
        std::lock_guard<std::recursive_mutex> lock(_syncobj);
        if (IsLive()) return _instance;
        Keep(FindInScenes());
        if (_instance == nullptr) Keep(CreateCarrier());
        return _instance;
    }

protected:
    // Held behaviours that must answer during shutdown override this without calling it.
    void OnApplicationQuit() override { appIsClosing.store(true); }

private:
    static bool IsLive() {
        auto alive = _instanceAlive.lock();
        return _instance != nullptr && alive && *alive;
    }

    static void Keep(T* instance) {
        _instance = instance;
        _instanceAlive = instance != nullptr ? instance->gameObject().LifeToken() : std::weak_ptr<const bool>();
    }

    static T* FindInScenes() {
        auto found = platform::Engine::Current().template FindObjectsOfType<T>();
        if (found.size() > 1) {
            platform::Log::Error("There is more than one " + platform::TypeName<T>() + " in the scene.");
        }
        return found.empty() ? nullptr : found.front();
    }

    static T* CreateCarrier() {
        platform::Engine& engine = platform::Engine::Current();
        const std::string name = platform::TypeName<T>();
        platform::GameObject* carrier = engine.Find(name);
        if (carrier == nullptr) carrier = &engine.CreateGameObject(name);
        return &carrier->AddComponent<T>();
    }

    static inline T* _instance = nullptr;
    static inline std::weak_ptr<const bool> _instanceAlive;
    static inline std::recursive_mutex _syncobj;
    static inline std::atomic<bool> appIsClosing{false};
};
