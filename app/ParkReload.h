#pragma once

#include <optional>
#include <string>

#include "holders/Singleton.h"

// Builds the main scene again after the record was replaced by a cloud copy, as a start does, so every
// animal, lane and bus of the loaded park stands in the scene and nothing of the park that was in play is
// left to write its old state over the loaded one. What the player is to read about the load is kept
// across the switch and told by the new scene.
class ParkReload {
    friend class Singleton<ParkReload>;

public:
    ParkReload(const ParkReload&) = delete;
    ParkReload& operator=(const ParkReload&) = delete;

    void Request(std::string told);
    // The text to tell once the scene is built again; once.
    std::optional<std::string> TakeTold();

private:
    ParkReload() = default;
    std::optional<std::string> _told;
};
