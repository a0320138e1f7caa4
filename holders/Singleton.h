#pragma once

#include <atomic>
#include <mutex>
#include <type_traits>

// Holder of the one instance of a plain service. The service is created on first use and lives until the
// process ends. A held class declares its parameterless constructor protected and befriends its holder:
//
//     class TableManager {
//         friend class Singleton<TableManager>;
//     protected:
//         TableManager() = default;
//     };
//
// A held class that could be built from outside (any public constructor, copies included) would break the
// one-instance rule, so the holder refuses it when the program is built.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        T* instance = _instance.load(std::memory_order_acquire);
        if (instance == nullptr) instance = CreateInstance();
        return *instance;
    }

private:
    static T* CreateInstance() {
        static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T> &&
                          !std::is_move_constructible_v<T>,
                      "has at least one accesible ctor making it impossible to enforce singleton behaviour");
        std::lock_guard<std::mutex> lock(_syncobj);
        // Another thread may have created it while this one waited for the lock.
        T* instance = _instance.load(std::memory_order_acquire);
        if (instance != nullptr) return instance;
        // Never released: services live for the whole run. The constructor runs inside the lock and may itself
        // reach other holders.
        instance = new T();
        _instance.store(instance, std::memory_order_release);
        return instance;
    }

    static inline std::mutex _syncobj;
    static inline std::atomic<T*> _instance{nullptr};
};
