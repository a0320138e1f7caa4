#pragma once

#include <string>

#include "tables/Singleton.h"

// The game's shared run-time state. So far it carries the scene names of the last scene switch and the
// location of the packed content.
class GameDocument {
    friend class Singleton<GameDocument>;

public:
    GameDocument(const GameDocument&) = delete;
    GameDocument& operator=(const GameDocument&) = delete;

    std::string PrevScene;
    std::string CurrentScene;

    // Where the packed content (the art bundles) is found.
    std::string GetDataPath() const;

protected:
    GameDocument() = default;
};
