#pragma once

#include <memory>
#include <stdexcept>

#include "simulation/HumanObjectPool.h"
#include "holders/Singleton.h"

// Holds the visitor pool the main scene builds, so that visitors can give themselves back.
class ObjectPoolManager {
    friend class Singleton<ObjectPoolManager>;

public:
    ObjectPoolManager(const ObjectPoolManager&) = delete;
    ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

    std::unique_ptr<HumanObjectPool> humanObjectPool;

    // The pool; a visitor leaving before the main scene made one is a set-up error.
    HumanObjectPool& Pool() {
        if (!humanObjectPool) throw std::logic_error("The visitor pool has not been set up");
        return *humanObjectPool;
    }

protected:
    ObjectPoolManager() = default;
};
