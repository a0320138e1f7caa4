/*
 * Holds one pending text: a second request before it is taken replaces it, and taking it empties
 * the slot.
 */
#include "app/ParkReload.h"

#include <utility>

#include "app/SceneController.h"
#include "app/SceneStart.h"

void ParkReload::Request(std::string told) {
    _told = std::move(told);
    if (SceneController* scenes = SceneController::Instatnce()) scenes->ReloadScene(SceneStart::kMainScene);
}

std::optional<std::string> ParkReload::TakeTold() { return std::exchange(_told, std::nullopt); }
