#pragma once

#include "tables/SceneSingleton.h"

// The main scene's controller: prepares the scene's screens and tells the player about a save that could
// not be read.
class MainController : public SceneSingleton<MainController> {
public:
    void Start() override;

private:
    void InitScreens();
    static void TellUnreadableSave();
};
